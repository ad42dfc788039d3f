/*
 * Builds the board's lines from two counters: the ball lines left before a block line, and the
 * block lines left before a barrage. NextLineType turns them into a kind of line; CreateLine fills
 * its cells through the Spawner and then reports the line. In a block line the free columns pass
 * from the blocks to the balls and on to the AI spawn points, so these never share a cell. SetUp
 * resets the counters, so it comes before CreateNextLine in a run.
 */
#include "gameplay/board/spawner_logic.h"

#include <algorithm>

#include "engine/core/random.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/board/spawner.h"
#include "gameplay/versus/versus_mode_manager.h"

namespace coilrun {
namespace {

// Range excludes its upper bound, so 1 to 2 is drawn as Range(1, 3). The saturating add keeps a
// bound at the largest int from overflowing.
int DrawInclusive(int min, int max) {
    return Random::Play().Range(min, SaturatingAdd(max, 1));
}

}  // namespace

bool ASpawnerLogic::ShouldHappened(float probability) {
    return Random::Play().Chance(probability);
}

// Without a warm-up both counters stay at zero, so the first line after the offset is a barrage.
void RhythmSpawnerLogic::SetUp() {
    lineBeforeNextBlockLine = 0;
    blockLineBeforeNextBarrage = 0;
    CreateOffsetLines();
    CreateWarmupLines();
}

void RhythmSpawnerLogic::CreateNextLine() {
    CreateLine(NextLineType());
}

LineType RhythmSpawnerLogic::NextLineType() {
    if (lineBeforeNextBlockLine > 0) {
        --lineBeforeNextBlockLine;
        return LineType::BALLS;
    }
    // Drawn before the line is made, because CreateBars takes the length of its bars from it.
    SetLineAmountBeforeNextBlockLine();
    // Worked out before the flag and the count change. With the default of 2, a draw of 3 after a
    // barrage gives an easy line by the flag, an easy one at count 2, a plain one at 1 and the
    // next barrage at 0.
    const bool easy = lastBlockLineIsBarrage || blockLineBeforeNextBarrage == EasyLineBeforeBarrage();
    lastBlockLineIsBarrage = blockLineBeforeNextBarrage <= 0;
    if (lastBlockLineIsBarrage) {
        SetBlockLineBeforeNextBarrage();
        return LineType::BARRAGE;
    }
    --blockLineBeforeNextBarrage;
    return easy ? LineType::EASY_BLOCKS : LineType::BLOCKS;
}

void RhythmSpawnerLogic::CreateOffsetLines() {
    const int count = TruncateToInt(std::ceil(GetSpawner().ExtentY() / GetSpawner().cellSize.y));
    for (int i = 0; i < count; ++i) CreateLine(LineType::EMPTY);
}

void RhythmSpawnerLogic::CreateWarmupLines() {
    const SpawnerLogicSettings::WarmUp warmUp = Tuning().warmUp;
    if (!warmUp.enabled) return;
    // Taking each cell with the odds of balls left to cells left makes every choice of cells equally likely.
    int balls = warmUp.ballBeforeBarrage;
    // With 5 lines of 5 columns and 3 balls, the first cell has 3 chances in 25. Once as many
    // cells as balls are left, each draw succeeds, so exactly 3 balls are placed.
    int cells = warmUp.lineBeforeBarrage * Columns();
    while (cells > 0) {
        for (int column = 0; column < Columns(); ++column, --cells) {
            if (Random::Play().Range(0, cells) >= balls) continue;
            GetSpawner().SpawnBall(column, CurrentLineIndex());
            --balls;
        }
        // These lines bypass CreateLine, so they are reported here.
        GetSpawner().NotifyLineCreation();
    }
    CreateLine(LineType::EASY_BARRAGE);
    for (int i = 0; i < warmUp.lineAfterBarrage; ++i) CreateLine(LineType::EMPTY);
    SetLineAmountBeforeNextBlockLine();
    SetBlockLineBeforeNextBarrage();
    // Makes the first block line after the warm-up an easy one.
    lastBlockLineIsBarrage = true;
}

void RhythmSpawnerLogic::CreateLine(LineType type) {
    // Stays empty except in block lines, so the other kinds get no AI spawn point.
    ColumnSet free;
    switch (type) {
        case LineType::EMPTY: break;
        case LineType::BALLS: CreateBalls(AllColumns()); break;
        case LineType::EASY_BARRAGE: CreateBarrage(true); break;
        case LineType::BARRAGE:
            CreateBarrage(false);
            if (WantsBars(type)) CreateBars();
            break;
        case LineType::BLOCKS:
        case LineType::EASY_BLOCKS:
            free = CreateBalls(CreateBlockLine(type == LineType::EASY_BLOCKS));
            if (WantsBars(type)) CreateBars();
            break;
    }
    if (VersusModeManager::ModeEnabled() && !Tuning().disableAIs) CreateAIs(free);
    GetSpawner().NotifyLineCreation();
}

void RhythmSpawnerLogic::CreateBarrage(bool easyBarrage) {
    const int hole = PickColumn(AllColumns());
    for (int column = 0; column < Columns(); ++column) {
        const bool passable = easyBarrage || column == hole;
        PlaceBarrageBlock(column, passable ? Tuning().minBarrageBlockValueFactor : Spawner::fullRange,
                          easyBarrage);
    }
}

RhythmSpawnerLogic::ColumnSet RhythmSpawnerLogic::CreateBlockLine(bool easyLine) {
    const ColumnSet blocks = GetBlockLineColumnIndices();
    for (int column = 0; column < Columns(); ++column) {
        if (blocks[column])
            PlaceLineBlock(column, easyLine ? Tuning().minBlockLineBlockValueFactor : Spawner::fullRange);
    }
    // The complement also sets the bits beyond the last column, which the mask clears: blocks at 1
    // and 3 of 5 columns leave 0, 2 and 4.
    return AllColumns() & ~blocks;
}

RhythmSpawnerLogic::ColumnSet RhythmSpawnerLogic::CreateBalls(ColumnSet freeSpots) {
    for (int column = 0; column < Columns(); ++column) {
        if (!freeSpots[column] || !ShouldHappened(Tuning().ballSpawnProbability)) continue;
        PlaceBall(column);
        freeSpots.reset(column);
    }
    return freeSpots;
}

void RhythmSpawnerLogic::CreateBars() {
    Spawner& spawner = GetSpawner();
    int length = lineBeforeNextBlockLine;
    if (spawner.UseMaxLine()) length = std::min(length, spawner.MaxLine() - CurrentLineIndex());
    for (int column = 0; column + 1 < Columns(); ++column) {
        if (ShouldHappened(Tuning().barSpawnProbability))
            spawner.SpawnBar(column, CurrentLineIndex(), length);
    }
}

void RhythmSpawnerLogic::CreateAIs(ColumnSet freeSpots) {
    const float probability = AIManager::Instance()->spawnSnakeAIProbabilities;
    // In a random order: a line takes one spawn point at most, which would otherwise favour the left.
    while (freeSpots.any()) {
        const int column = PickColumn(freeSpots);
        freeSpots.reset(column);
        if (ShouldHappened(probability)) GetSpawner().SpawnAI(column, CurrentLineIndex());
    }
}

void RhythmSpawnerLogic::PlaceBarrageBlock(int column, float factor, bool /*easyBarrage*/) {
    GetSpawner().SpawnBlockOrFuryBlockWithFactor(column, CurrentLineIndex(), factor);
}

void RhythmSpawnerLogic::PlaceLineBlock(int column, float factor) {
    GetSpawner().SpawnBlockOrFuryBlockWithFactor(column, CurrentLineIndex(), factor);
}

void RhythmSpawnerLogic::PlaceBall(int column) {
    GetSpawner().SpawnBall(column, CurrentLineIndex(),
                           Random::Play().Range(Tuning().minBallValue, Tuning().maxBallValue));
}

void RhythmSpawnerLogic::SetLineAmountBeforeNextBlockLine() {
    lineBeforeNextBlockLine =
        DrawInclusive(Tuning().minLinesBetweenBlockLine, Tuning().maxLinesBetweenBlockLine);
}

void RhythmSpawnerLogic::SetBlockLineBeforeNextBarrage() {
    blockLineBeforeNextBarrage =
        DrawInclusive(Tuning().minBlockLineBetweenBarrage, Tuning().maxBlockLineBetweenBarrage);
}

RhythmSpawnerLogic::ColumnSet RhythmSpawnerLogic::GetBlockLineColumnIndices() const {
    ColumnSet chosen;
    ColumnSet candidates = AllColumns();
    int left = DrawInclusive(Tuning().minBlockAmountInBlockLine, Tuning().maxBlockAmountInBlockLine);
    for (; left > 0 && candidates.any(); --left) {
        chosen.set(PickColumn(candidates));
        // Drops the chosen columns and their neighbours, so fewer blocks than drawn may fit. Of 5
        // columns with 3 wanted, 2 then 0 then 4 gives all three, but 1 first leaves only 3 and 4,
        // and either of these ends the loop at two.
        candidates &= ~(chosen | chosen << 1 | chosen >> 1);
    }
    return chosen;
}

Spawner& RhythmSpawnerLogic::GetSpawner() {
    return *Spawner::Instance();
}

int RhythmSpawnerLogic::Columns() {
    const int columns = GetSpawner().column;
    Check(columns > 0 && columns <= static_cast<int>(ColumnSet().size()),
          "the board has too few or too many columns");
    return columns;
}

RhythmSpawnerLogic::ColumnSet RhythmSpawnerLogic::AllColumns() {
    // For 5 columns the shift clears bits 0 to 4 and the complement sets just those. A shift by
    // all 32 is defined for a bitset and gives zero, so 32 columns work too.
    return ~(ColumnSet().set() << Columns());
}

int RhythmSpawnerLogic::CurrentLineIndex() {
    return GetSpawner().CurrentLineIndex();
}

int RhythmSpawnerLogic::PickColumn(ColumnSet columns) {
    // Only a set column uses up a skip, as the test comes first. From 0, 2 and 4 with one to skip,
    // 0 is skipped, 1 is passed over freely and 2 is the answer.
    int toSkip = Random::Play().Range(0, static_cast<int>(columns.count()));
    int column = 0;
    while (!columns.test(column) || toSkip-- > 0) ++column;
    return column;
}

}  // namespace coilrun
