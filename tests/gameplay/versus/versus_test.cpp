/*
 * Checks the ranking of the Versus mode, from the places of snakes on the board to the best result
 * that is stored and shown. The placement tests start a run, add rivals at chosen heights and then
 * move or kill them, as a snake further up the board holds the better place. The mode tests need
 * no board and work on the score manager and the mode switches directly.
 */
#include "engine/storage/preferences.h"
#include "gameplay/ai/rival_fixture.h"
#include "gameplay/versus/score_manager_coilrun.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "gameplay/versus/versus_switches.h"
#include "kits/activation/activator.h"

namespace coilrun {
namespace {

class PlacementTest : public RivalTest {
protected:
    PlacementTest() { Play("Versus"); }

    int Rank() const { return player.placement->Value(); }
    // Cutting at the head takes the whole snake.
    static void Kill(const AI& ai) { ai.snake->Cut(*ai.snake->MainBall()); }
};

TEST(PlacementDisplayTest, RanksAreEnglishOrdinals) {
    for (const char* text : {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "23rd",
                             "100th", "111th", "0th", "-2147483648th"})
        EXPECT_EQ(PlacementManager::GetPlacementDisplay(std::stoi(text)), text);
}

TEST_F(PlacementTest, ThePlayerStartsLastAndSwapsPlacesByOvertaking) {
    EXPECT_EQ(player.placement->textComponent->Text(), "100th");
    // The player holds the last place, 100, so there is no worse one to hand out.
    EXPECT_FALSE(placements.CanSpawnWorst());
    const AI& rival = AddRival({3, 2});
    EXPECT_EQ(rival.snake->placement->Value(), 99);
    EXPECT_EQ(Rank(), 100);

    // The rival's head is at height 2, so a move to 3 overtakes it and the two swap 99 and 100.
    MoveHead(player, {0, 3});
    EXPECT_EQ(rival.snake->placement->Value(), 100);
    EXPECT_EQ(Rank(), 99);

    game.Restart();
    game.GameStart();
    EXPECT_EQ(Rank(), 100);
}

TEST_F(PlacementTest, OnlyADeathAheadGainsAPlace) {
    const AI& ahead = AddRival({3, 4});
    const AI& behind = AddRival({-3, -4});
    // The rival behind took place 100 and pushed the player up to 99.
    ASSERT_EQ(Rank(), 99);
    Kill(behind);
    EXPECT_EQ(Rank(), 99);
    Kill(ahead);
    EXPECT_EQ(Rank(), 98);
}

TEST_F(PlacementTest, SnakesThatStrayFromTheViewLeaveWithTheirPlaces) {
    AddRival({3, spawner.Bottom() - 2.5f});
    EXPECT_EQ(Rank(), 99);
    // The rival strayed below the view and is gone, but the player keeps 99, so place 100 is free
    // again.
    EXPECT_TRUE(placements.CanSpawnWorst());

    // These 97 and the leader fill the 98 places ahead of the player.
    for (int i = 0; i < 97; ++i) placements.NotifySpawnAI(true);
    const AI& leader = AddRival({3, spawner.Top() + 9}, 1);
    EXPECT_FALSE(placements.CanSpawnBetter());
    MoveHead(*leader.snake, {3, spawner.Top() + 10.5f});
    EXPECT_EQ(rivals.AICount(), 0);
    EXPECT_TRUE(placements.CanSpawnBetter());
    EXPECT_EQ(Rank(), 99);
}

TEST_F(PlacementTest, ThePlaceAtDeathStandsUntilAContinue) {
    const AI& ahead = AddRival({3, 4});
    player.Cut(*player.MainBall());
    Kill(ahead);
    // The death ahead would have moved a living player up to 99; the gain shows after the
    // continue.
    EXPECT_EQ(Rank(), 100);
    ContinueManager::Instance()->Continue();
    RunFrames();
    EXPECT_EQ(Rank(), 99);
}

class VersusModeTest : public EngineTest {
protected:
    Game& game = Make<Game>();
    GameModeManager& modes = Make<GameModeManager>();
    ScoreManager_Coilrun& scores = Make<ScoreManager_Coilrun>();
};

TEST_F(VersusModeTest, TheBestPlacementIsKeptAndShownWithTheBestPoints) {
    Wake();
    scores.SetScore(7);
    EXPECT_EQ(scores.ScoreDisplay(), "7");
    VersusModeManager::EnableMode();
    EXPECT_FALSE(ScoreManager_Coilrun::HasPlaced());
    // The 7 points scored outside Versus do not count as its best, and without a placement the
    // last place is shown.
    EXPECT_EQ(scores.BestScoreDisplay(), "100th(0pt)");

    // A lower placement is better: 60 does not replace 57, and 42 does not replace 12.
    for (const auto& [placement, best] : {std::pair{57, 57}, {60, 57}, {12, 12}, {42, 12}}) {
        scores.SetPlacement(placement);
        EXPECT_EQ(Preferences::GetInt("BestPlacement"), best);
    }
    scores.SetScore(340);
    // The current score shows the latest placement, 42, although the best is 12.
    EXPECT_EQ(scores.ScoreDisplay(), "42nd(340pt)");

    // With saving off, even a first place leaves the record at 12.
    scores.saveBestScore = false;
    scores.SetPlacement(1);
    EXPECT_EQ(scores.BestScoreDisplay(), "12th(340pt)");
}

TEST_F(VersusModeTest, TheToggleSwitchesBetweenVersusAndEndless) {
    auto& button = Make<UIButton>();
    const auto& state = button.Object().Add<VersusModeToggleButton>().stateActivator = Make<Activator>();
    // This one is not tied to the button, so it can change just by following the mode.
    const auto& follower = Make<SelectActivationWhenVersusMode>().activator = Make<Activator>();
    // Index 1 needs a second group to select.
    state->activationGroups.resize(2);
    follower->activationGroups.resize(2);
    Wake();
    for (const auto& [mode, index] : {std::pair{"Versus", 1}, {"Classic", 0}}) {
        button.onClick.Raise();
        EXPECT_EQ(modes.GameMode().Text(), mode);
        EXPECT_EQ(state->SelectedIndex(), index);
        EXPECT_EQ(follower->SelectedIndex(), index);
    }
}

}  // namespace
}  // namespace coilrun
