/*
 * Generates long stretches of board and checks their rhythm, block values, bars, finish line and
 * ad blocks, then which logic the selector installs. GeneratorTest plugs in a recording form of
 * the legacy logic, which notes a letter for a line before passing the call on, so the letters can
 * be compared with what stands in the grid. Play already creates lines, and Generate adds more on
 * top.
 */
#include <set>

#include "engine/ui/graphic.h"
#include "gameplay/board/spawner_logic_selector.h"
#include "gameplay/board_fixture.h"
#include "gameplay/bonus/bonus_block_manager.h"
#include "gameplay/leveling/finish_line.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/modes/challenge_status.h"
#include "support/ads_test.h"

namespace coilrun {
namespace {

/// Notes a letter for each line, in the order of `LineType`.
template <class Logic>
class Recording : public Logic {
public:
    std::string lines;

private:
    void CreateLine(LineType type) override {
        // The enum value is the index into these six letters, so a value inserted into LineType
        // shifts those behind it and the string has to change as well.
        lines += "_#=Bbo"[static_cast<int>(type)];
        Logic::CreateLine(type);
    }
};

class GeneratorTest : public BoardTest {
protected:
    GeneratorTest() {
        spawner.logic = legacy;
        movement.verticalSpeed = 0;
    }

    void Generate(int lines) const {
        for (int i = 0; i < lines; ++i) spawner.logic->CreateNextLine();
    }

    std::vector<Block*> BlocksOf(int line) const {
        std::vector<Block*> found;
        for (int x = 0; x < 5; ++x) {
            if (BlockAt(x, line)) found.push_back(BlockAt(x, line));
        }
        return found;
    }

    Recording<LegacySpawnerLogic>& legacy = Make<Recording<LegacySpawnerLogic>>();
};

TEST_F(GeneratorTest, EachLogicKeepsItsRhythm) {
    settings.intervalHeightMax = 1;
    settings.barragePeriodMin = settings.barragePeriodMax = 3;
    Play();
    EXPECT_EQ(items.BallItems().size(), 3U);
    EXPECT_EQ(BlocksOf(10).size(), 5U);
    Generate(10);
    EXPECT_EQ(legacy.lines, "_____=___oboBobo#ob");

    auto& base = Make<Recording<BaseSpawnerLogic>>();
    base.settings = {.warmUp = {.enabled = false},
                     .maxLinesBetweenBlockLine = 1,
                     .minBlockLineBetweenBarrage = 3,
                     .maxBlockLineBetweenBarrage = 3};
    spawner.ChangeLogic(base);
    game.Restart();
    game.GameStart();
    Generate(9);
    // Starting the run gives the five underscores and Generate the rest: between the two barrages
    // stand three block lines, b, b and B.
    EXPECT_EQ(base.lines, "_____#oboboBo#");
}

TEST_F(GeneratorTest, BarragesCanBePassedAndBlockLinesHaveGaps) {
    Play();
    // Cleared so that letter i belongs to line first + i.
    legacy.lines.clear();
    const int first = spawner.CurrentLineIndex();
    Generate(400);
    for (int i = 0; i < 400; ++i) {
        const std::vector<Block*> line = BlocksOf(first + i);
        if (legacy.lines[i] == '#') {
            ASSERT_EQ(line.size(), 5U);
            EXPECT_LE(std::ranges::min(line, {}, &Block::Value)->Value(), 2);
            continue;
        }
        // Blocks in neighbouring columns would be 2.1 apart, and with a free column between them
        // 4.2. Lines with fewer than two blocks skip the loop.
        for (std::size_t k = 1; k < line.size(); ++k)
            EXPECT_GT(line[k]->CenterX() - line[k - 1]->CenterX(), 4);
        EXPECT_EQ(line.empty(), legacy.lines[i] == 'o');
    }
    for (const BallItem* item : items.BallItems()) EXPECT_TRUE(item->Value() >= 1 && item->Value() <= 4);
    for (const Bar* bar : bars.Bars()) {
        // One unit is less than a cell, so the point lies in the line right above the bar. Bars
        // that end below a line not created yet are let through.
        const int lineAbove = grid.WorldPositionToCoordinates({0, bar->Top() + 1}).i;
        EXPECT_TRUE(lineAbove >= first + 400 || !BlocksOf(lineAbove).empty());
    }
}

TEST_F(GeneratorTest, TheShortestSnakeBoundsThePassableBlock) {
    AddSnake(Create("Rival")).startBallCount = 1;
    Play();
    EXPECT_TRUE(BlocksOf(10).empty());
    EXPECT_EQ(Spawner::GetBlockValueBounds(0.5f), (BlockValueBounds{0, 0}));
    EXPECT_EQ(Spawner::GetBlockValueBounds(Spawner::fullRange), (BlockValueBounds{1, 20}));
    settings.forbidBarrageHole = true;
    EXPECT_EQ(Spawner::GetBlockValueBounds(0.5f), (BlockValueBounds{1, 1}));
}

TEST_F(GeneratorTest, ColorBarragesTakeTheColoursAtTheFrontOfTheSnake) {
    settings.minBarrageBlockValueFactor = 0.3f;
    Play("Color");
    Generate(200);
    std::set<int> values;
    for (int line = 0; line < spawner.CurrentLineIndex(); ++line) {
        if (BlocksOf(line).size() < 5) continue;
        for (const Block* block : BlocksOf(line)) values.insert(block->Value());
    }
    // The board has three colours, but the third, index 2, must not turn up in a full line.
    EXPECT_EQ(values, (std::set{0, 1}));
}

TEST_F(GeneratorTest, ALevelEndsWithOneFinishLineEvenAfterAContinue) {
    Make<LevelManager>();
    AddPool<FinishLineFactory, FinishLine>();
    settings.barProbability = 1;
    Play("Leveling");
    spawner.Object().SetPosition({0, 70, 0});
    RunFrames(3);
    // One line comes per frame, from the index 14 that starting the run reaches. The level then
    // stops the index at 36, which takes 19 of the next 40 frames, and the continue must add
    // neither a line nor a second finish.
    EXPECT_EQ(spawner.CurrentLineIndex(), 14 + 3);
    RunFrames(40);
    game.GameOver();
    game.CancelGameOver();
    RunFrames(2);

    EXPECT_EQ(spawner.CurrentLineIndex(), 36);
    const auto finishes = Scene::Main().FindAll<FinishLine>();
    ASSERT_EQ(finishes.size(), 1U);
    EXPECT_FLOAT_EQ(finishes[0]->Position().y, 9.6f - 1.05f + 39.5f * 2.1f);
    EXPECT_FLOAT_EQ(finishes[0]->Position().y, spawner.FinishLinePositionY());
    for (const Bar* bar : bars.Bars()) EXPECT_LE(bar->Top(), 35.51f * 2.1f);
}

TEST_F(GeneratorTest, OneAdBlockAtATimeAppearsWhereTheRecordAllowsIt) {
    AddAdService();
    InitializeSdk(R"({"TKRC_InterDuringGame": {"useInEndless": true}})");
    Load();
    const auto adBlocksOfARun = [this] {
        game.Restart();
        game.GameStart();
        Generate(100);
        return std::ranges::count(blocks.Blocks(), BlockType::INTER, &Block::Type);
    };
    RunFor(120);
    EXPECT_EQ(adBlocksOfARun(), 1);
    EXPECT_EQ(adBlocksOfARun(), 1);
    ChallengeStatus::SetCustomChallengeInProgress(true);
    EXPECT_EQ(adBlocksOfARun(), 0);
    // Switched off again, or the zero for Versus would prove nothing about the mode.
    ChallengeStatus::SetCustomChallengeInProgress(false);
    modes.SetGameMode("Versus");
    EXPECT_EQ(adBlocksOfARun(), 0);
}

struct Selection {
    const char* records;
    const char* mode;
    bool challenge;
    // A pointer to member, because the table is built before the selector exists.
    Ref<ASpawnerLogic> SpawnerLogicSelector::*slot;
};

class SelectorTest : public BoardTest, public ::testing::WithParamInterface<Selection> {};

TEST_P(SelectorTest, TheFirstRuleThatAppliesWins) {
    using Selector = SpawnerLogicSelector;
    auto& selector = Make<Selector>();
    for (const auto slot : {&Selector::LegacyLogic, &Selector::DistanceLogic, &Selector::EasierLogic,
                            &Selector::BonusBlockLogic}) {
        selector.*slot = Make<EmptyLineLogic>();
    }
    Make<BonusBlockManager>().UI = Make<CanvasGroup>().Object();
    ChallengeStatus::SetCustomChallengeInProgress(GetParam().challenge);
    Load(GetParam().mode);
    InitializeSdk(GetParam().records);
    EXPECT_EQ(spawner.logic.Get(), (selector.*GetParam().slot).Get());
    EXPECT_EQ(movement.ballSpeedMode == EBallSpeedMode::ByMilestone,
              GetParam().slot == &Selector::DistanceLogic);
}

constexpr const char* distance = R"({"TKRC_DistanceMode": {"enabled": true}})";
constexpr const char* bonus =
    R"({"TKRC_DistanceMode": {"enabled": true}, "TKRC_BonusBlock": {"enabled": true}})";
constexpr const char* easier =
    R"({"TKRC_BonusBlock": {"enabled": true}, "TKRC_ControlledLevelGeneration": {"enabled": true}})";

// Records that enable two logics at once settle the order: bonus beats distance, and easier beats
// bonus. Versus, Color and a challenge fall back to the legacy logic despite the records.
INSTANTIATE_TEST_SUITE_P(
    Rules, SelectorTest,
    ::testing::Values(Selection{"{}", "Classic", false, &SpawnerLogicSelector::LegacyLogic},
                      Selection{distance, "Classic", false, &SpawnerLogicSelector::DistanceLogic},
                      Selection{distance, "Versus", false, &SpawnerLogicSelector::LegacyLogic},
                      Selection{bonus, "Classic", false, &SpawnerLogicSelector::BonusBlockLogic},
                      Selection{bonus, "Color", false, &SpawnerLogicSelector::LegacyLogic},
                      Selection{easier, "Classic", false, &SpawnerLogicSelector::EasierLogic},
                      Selection{easier, "Classic", true, &SpawnerLogicSelector::LegacyLogic}));

}  // namespace
}  // namespace coilrun
