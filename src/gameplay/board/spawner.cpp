/*
 * Builds the board line by line ahead of the view and turns the requests of the current logic into
 * placed pieces. `GenerateLevel` checks whether the next line is due, then hands over to the
 * logic, which calls back into the `Spawn` methods. These settle a value, take a piece from its
 * factory and set its position before the grid hears of it, because the grid works out the cell
 * from that position. `OnGameStart` must run before anything is generated, and in a level the
 * finish line ends generation.
 */
#include "gameplay/board/spawner.h"

#include <algorithm>

#include "engine/core/random.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/ai/ai_spawn_point.h"
#include "gameplay/board/grid.h"
#include "gameplay/board/spawner_logic.h"
#include "gameplay/board/spawner_settings.h"
#include "gameplay/camera/screen_shape.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/leveling/finish_line.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/pieces/ball_item.h"
#include "gameplay/pieces/bar.h"
#include "gameplay/pieces/block_kinds.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/versus_mode_manager.h"

namespace coilrun {
namespace {

// Values below 1 place no block, so raising both bounds to 1 guarantees one. Bounds of 0 to 4
// become 1 to 4, and 0 to 0 becomes 1 to 1.
BlockValueBounds WithoutForbiddenHoles(BlockValueBounds bounds) {
    if (!SpawnerSettings::Instance()->forbidBarrageHole) return bounds;
    return {std::max(bounds.lower, 1), std::max(bounds.upper, 1)};
}

/// Reversed bounds give the lower one.
int DrawBlockValue(BlockValueBounds bounds) {
    const auto [lower, upper] = WithoutForbiddenHoles(bounds);
    // `Range` stops short of its upper end, so 1 is added to make `upper` itself possible: 3 to 5
    // draws 3, 4 or 5. The addition saturates because the largest int would otherwise overflow.
    return Random::Play().Range(lower, SaturatingAdd(upper, 1));
}

}  // namespace

void Spawner::OnLoadGame() {
    keepGenerating = false;
    // Lines that hold only walls are not dropped when the items leave.
    if (grid) grid->Clear();
}

void Spawner::OnGameStart() {
    currentLineIndex = 0;
    finishLineSpawned = false;
    // Outside levels `maxLine` may keep the value of an earlier game, and this flag keeps it from
    // being read.
    useMaxLine = LevelManager::LevelingActive();
    if (useMaxLine) maxLine = LevelManager::Instance()->LevelLengthInLine();
    logic->SetUp();
    keepGenerating = true;
}

void Spawner::GenerateLevel() {
    if (!ShouldSpawnNextLine()) return;
    // At most one line is built per call. Line `maxLine` is still built: with 20, the finish line
    // comes when the index reaches 21.
    if (!useMaxLine || currentLineIndex <= maxLine) return logic->CreateNextLine();
    SpawnFinishLine();
    keepGenerating = false;
}

bool Spawner::ShouldSpawnNextLine() const {
    if (!keepGenerating) return false;
    // Outside versus mode a line is due as soon as the view's top reaches it, with no extra
    // margin.
    if (!VersusModeManager::ModeEnabled()) return Top() >= NextLinePosition();
    // A rival that outran the board would have the next line built on top of it, and stay wedged there.
    float reach = Top();
    for (const BallSnake* snake : BallSnakeManager::Instance()->Snakes())
        reach = std::max(reach, snake->TopY());
    // With the view's top at 12, a rival at 15 and an offset of 10, a line at 24 is due, though
    // the view alone would reach only 22.
    return reach + AIManager::Instance()->spawnTopOffset >= NextLinePosition();
}

void Spawner::NotifyLineCreation() {
    // Advanced before the event, so listeners already see the index of the next line.
    ++currentLineIndex;
    OnCurrentLineIndexUpdate.Raise();
}

void Spawner::ChangeLogic(ASpawnerLogic& newLogic) {
    // The new logic builds the next line. `SetUp` is not called here; `OnGameStart` calls it on
    // whichever logic is then in place.
    logic = newLogic;
}

void Spawner::ClearLevel() {
    const auto handBack = [](SpawnItem& item) { item.DestroyPoolInstance(); };
    BlockManager::Instance()->KillAll();
    BarManager::Instance()->ForEachNewestFirst(handBack);
    BallItemManager::Instance()->ForEachNewestFirst(handBack);
}

// Allows one interstitial block at a time: the last one must have gone back to its pool before
// another may be placed.
bool Spawner::IsInterBlockAvailable() const {
    return !lastInterBlock || lastInterBlock->PoolInstanceIsDestroyed();
}

float Spawner::ExtentY() const {
    return referenceExtentY * ScreenTallness(referenceRatioWidth, referenceRatioHeight);
}

float Spawner::Top() const {
    return Object().Position().y + ExtentY();
}

float Spawner::Bottom() const {
    return Object().Position().y - ExtentY();
}

// Adding the half height of the view means that the line touches the view's top when the spawner
// stands `linesOn` lines above the last one. With an offset of 2 that is 3 lines.
float Spawner::FinishLineYAfter(int lastLine) const {
    const float linesOn = 1 + LevelManager::Instance()->finishLineOffsetInLine;
    return GetCellPosition(0, lastLine).y + linesOn * cellSize.y + ExtentY();
}

Vec3 Spawner::GetCellPosition(int x, int y) const {
    // Centres the columns on x = 0. Five columns shift by -2, so column 2 lies at 0 and column 0
    // two cells to the left; four columns run from -1.5 to 1.5 cells.
    const Vec2 cell = Vec2(x, y) + Vec2(static_cast<float>(1 - column) / 2, 0.5f);
    return {cellSize * cell + Vec2(0, startOffset), 0};
}

int Spawner::GetLengthOfShortestSnake() {
    const std::vector<BallSnake*>& snakes = BallSnakeManager::Instance()->Snakes();
    // An empty board gives 0, which also brings every share of the length down to 0.
    return snakes.empty() ? 0 : std::ranges::min(snakes, {}, &BallSnake::BallCount)->BallCount();
}

BlockValueBounds Spawner::GetBlockValueBounds(float factor) {
    const SpawnerSettings& settings = *SpawnerSettings::Instance();
    // `fullRange` is a marker compared exactly, not a share, so the snakes' length plays no part.
    if (factor == fullRange) return {settings.minBlockValue, settings.maxBlockValue};
    // Length 25 at factor 0.5 gives 12, so settings of 1 to 50 become 1 to 12. Length 1 gives 0,
    // and both bounds fall to 0: a hole, unless holes are forbidden.
    const int most = TruncateToInt(static_cast<float>(GetLengthOfShortestSnake()) * factor);
    return WithoutForbiddenHoles(
        {std::min(settings.minBlockValue, most), std::min(settings.maxBlockValue, most)});
}

int Spawner::GetBlockValue(float factor) {
    return DrawBlockValue(GetBlockValueBounds(factor));
}

// A fury block costs `StartFuryValue`, so it may only replace a block of at least that value. With
// a start value of 20, a block of 30 becomes a fury block of 20 and a block of 10 stays as it is.
// The replacement therefore never makes a cell dearer.
bool Spawner::ShouldReplaceBlockWithFury(int value) {
    const FuryManager* fury = FuryManager::Instance();
    return FuryManager::FuryAvailable() && !FuryManager::FuryInProgress() &&
           fury->furyOptionController->OptionReady() && fury->StartFuryValue() <= value;
}

void Spawner::Place(SpawnItem& item, int x, int y) {
    item.Object().SetPosition(GetCellPosition(x, y));
    if (grid) grid->Add(item);
}

void Spawner::PlaceBlock(Block& block, int x, int y, int value) {
    block.SetStartValue(value);
    Place(block, x, y);
}

void Spawner::SpawnBlock(int x, int y, int value) {
    PlaceBlock(BlockFactory::Instance()->CreateBlock(), x, y, value);
}

void Spawner::SpawnFuryBlock(int x, int y, int value) {
    // `ShouldReplaceBlockWithFury` asks this same controller whether the option is ready, so the
    // timer restarts with each fury block placed.
    FuryManager::Instance()->furyOptionController->ResetTimer();
    PlaceBlock(FuryBlockFactory::Instance()->CreateBlock(), x, y, value);
}

void Spawner::SpawnInterBlock(int x, int y, int value) {
    // Remembered so that `IsInterBlockAvailable` can tell when this block has left the board.
    lastInterBlock = InterBlockFactory::Instance()->CreateBlock();
    PlaceBlock(*lastInterBlock, x, y, value);
}

void Spawner::SpawnBigBlock(int x, int y, int value) {
    PlaceBlock(BigBlockFactory::Instance()->CreateBlock(), x, y, value);
}

void Spawner::SpawnBonusBlock(int x, int y, int value) {
    PlaceBlock(BonusBlockFactory::Instance()->CreateBlock(), x, y, value);
}

void Spawner::SpawnBall(int x, int y, int value) {
    BallItem& item = BallItemFactory::Instance()->CreateBallItem();
    item.SetValue(value);
    Place(item, x, y);
}

void Spawner::SpawnBar(int x, int y, int length) {
    // A bar without length has no cells to separate, so no instance is taken from the pool.
    if (length <= 0) return;
    Bar& bar = BarFactory::Instance()->CreateBar();
    bar.SetHeight(cellSize.y * static_cast<float>(length));
    bar.Object().SetPosition(GetCellPosition(x, y) +
                             Vec3(cellSize + Vec2(bar.Width(), bar.Height()), 0) / 2.0f);
    if (grid) grid->AddBar(bar);
}

void Spawner::SpawnAI(int x, int y) {
    // Asked before the factory is used, because creating a point already adds to the count that
    // this check reads.
    if (!AIManager::Instance()->CanSpawnAISpawnPoint(x, y)) return;
    AISpawnPoint& point = AISpawnPointFactory::Instance()->CreateAISpawnPoint();
    point.Object().SetPosition(GetCellPosition(x, y));
    point.spawnTop = true;
    point.spawnBottom = true;
}

void Spawner::SpawnFinishLine() {
    finishLineSpawned = true;
    FinishLine& line = FinishLineFactory::Instance()->CreateFinishLine();
    // The index has already moved on, so the last line built is one below it.
    line.Object().SetPosition({0, FinishLineYAfter(currentLineIndex - 1), 0});
    if (grid) grid->Add(line);
}

void Spawner::SpawnBall(int x, int y) {
    const SpawnerSettings& settings = *SpawnerSettings::Instance();
    // In the color mode the value is a colour index from 0 up to one less than the colour count;
    // otherwise it is an amount from the settings.
    SpawnBall(x, y,
              ColorModeManager::ModeEnabled()
                  ? Random::Play().Range(0, ColorModeManager::Instance()->ColorCount())
                  : Random::Play().Range(settings.minBallValue, settings.maxBallValue));
}

void Spawner::SpawnBlock(int x, int y, int lower, int upper) {
    const int value = DrawBlockValue({lower, upper});
    // A draw below 1 leaves the cell empty, which is how holes arise.
    if (value >= 1) SpawnBlock(x, y, value);
}

void Spawner::SpawnBlockWithFactor(int x, int y, float factor) {
    const auto [lower, upper] = GetBlockValueBounds(factor);
    SpawnBlock(x, y, lower, upper);
}

void Spawner::SpawnBlockOrFuryBlock(int x, int y, int lower, int upper) {
    // The value is drawn once and then decides both between hole and block and between a plain and
    // a fury block.
    const int value = DrawBlockValue({lower, upper});
    if (value >= 1) SpawnBlockOrFuryBlock(x, y, value);
}

void Spawner::SpawnBlockOrFuryBlockWithFactor(int x, int y, float factor) {
    const auto [lower, upper] = GetBlockValueBounds(factor);
    SpawnBlockOrFuryBlock(x, y, lower, upper);
}

void Spawner::SpawnBlockOrFuryBlock(int x, int y, int value) {
    if (ShouldReplaceBlockWithFury(value)) {
        SpawnFuryBlock(x, y, FuryManager::Instance()->StartFuryValue());
    } else {
        SpawnBlock(x, y, value);
    }
}

}  // namespace coilrun
