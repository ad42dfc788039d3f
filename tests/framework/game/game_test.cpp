/*
 * Drives a Game through load, start, game over, cancel and restart, and checks what its
 * participants and its press button make of each step. A Witness appends one word per hook to a
 * string, while Record, from the fixture, collects announced events in heard; both are compared
 * with an exact sequence, so order matters as much as content. Objects made before the first
 * RunFrames are there when the game loads, and those made or enabled later have to catch up.
 */
#include <functional>

#include "framework/game/game_behaviour.h"
#include "framework/game/game_screen_button.h"
#include "framework/run_fixture.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes down its hooks.
struct Witness : GameBehaviour {
    // Hook words in call order, each followed by a space, so an expected string ends in a space
    // too.
    std::string hooks;
    // Does nothing by default, so the hook can call it unchecked; a test replaces it to act in the
    // middle of a notification.
    std::function<void()> atLoadEnd = [] {};
    std::function<void()> atStart = [] {};

    // Empties the log while returning it, so the next call yields only what came after this one.
    std::string Take() { return std::exchange(hooks, {}); }
    void OnLoadGame() override { hooks += "load "; }
    void OnGameOver() override { hooks += "over "; }
    void OnGameOverCancelled() override { hooks += "cancel "; }
    void OnLoadGameEnd() override {
        // Written before the callback runs, so that hooks the callback sets off stand after this
        // word in the log.
        hooks += "end ";
        atLoadEnd();
    }
    void OnGameStart() override {
        hooks += "start ";
        atStart();
    }
};

class GameTest : public RunFixture {
protected:
    GameScreenButton& AddScreenButton() {
        auto& button = Control().Add<GameScreenButton>();
        button.handleRestart = true;
        return button;
    }
};

TEST_F(GameTest, GoesThroughARunAndIgnoresStepsOutOfTurn) {
    auto& witness = Make<Witness>();
    Record(Game::onRestartAfterGameWasStarted, "restart");
    RunFrames();
    game->CancelGameOver();
    game->GameStart();
    game->GameStart();
    RunFor(1);
    game->GameOver();
    game->GameOver();
    RunFor(1);
    EXPECT_EQ(game->State(), EGameState::GameOver);
    // Two seconds have passed, one playing and one after the game over, and only the first counts.
    EXPECT_NEAR(game->PlayTime(), 1, 0.02);
    game->CancelGameOver();
    EXPECT_TRUE(game->IsPlaying() && game->IsFirstGameLoad());

    game->Restart();
    game->Restart();
    // The early cancel, the second start and the second game over leave no word. Each Restart adds
    // "end load ", even the second one, which finds the game on its cover.
    EXPECT_EQ(witness.Take(), "load start over cancel end load end load ");
    // Only the first Restart followed a started run, so the event is heard once.
    EXPECT_THAT(heard, ElementsAre("restart"));
    EXPECT_EQ(game->State(), EGameState::Cover);
    EXPECT_EQ(game->PlayTime(), 0);
    EXPECT_FALSE(game->IsFirstGameLoad());
}

TEST_F(GameTest, AnImmediateStartFollowsTheLoad) {
    game->immediateStart = true;
    Record(Game::onLoadGame, "load");
    Record(Game::onGameStart, "start");
    Record(Game::onGameStateChange, "change");
    RunFrames();
    // The start comes before either change is announced, so a listener to onGameStart can't count
    // on having heard of a change first.
    EXPECT_THAT(heard, ElementsAre("load", "start", "change", "change"));
}

TEST_F(GameTest, AHardRestartRebuildsTheScene) {
    // The fixture's game restarts in place, so it makes way for one with the default restartMode,
    // in a scene that has a function to build it again.
    Scene::Main().Clear();
    Scene::Main().Load([](Scene& scene) { scene.Create("Game").Add<Game>(); });
    const Ref<Game> old = Game::Instance();
    old->Restart();
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_NE(Game::Instance(), nullptr);
}

TEST_F(GameTest, ParticipantsMayComeAndGoInsideANotification) {
    auto& first = Make<Witness>();
    auto& doomed = Make<Witness>();
    Ref<Witness> newcomer;
    first.atStart = [&] {
        newcomer = Make<Witness>();
        doomed.Object().DestroyNow();
    };
    RunFrames();
    game->GameStart();
    // This witness was made after the first, whose callback destroys it before its own turn for
    // the start.
    EXPECT_EQ(doomed.Take(), "load ");
    // The newcomer gets its load at once, but its start only in the frames run below.
    EXPECT_EQ(newcomer->Take(), "load ");
    EXPECT_EQ(Logged("Add = Object (Witness)"), 1);
    RunFrames();
    game->GameOver();
    EXPECT_EQ(newcomer->Take(), "start over ");
}

TEST_F(GameTest, ARestartFromInsideALoadEndLoadsEveryoneOnce) {
    const std::vector<Witness*> witnesses{&Make<Witness>(), &Make<Witness>(), &Make<Witness>()};
    // Runs while the outer Restart is still telling the witnesses that the load has ended.
    witnesses[1]->atLoadEnd = [&] { game->Restart(); };
    RunFrames();
    game->Restart();
    for (Witness* witness : witnesses) EXPECT_EQ(witness->Take(), "load end load ");
}

TEST_F(GameTest, ADisabledParticipantCatchesUpWithTheCurrentRunOnly) {
    auto& duringRun = Make<Witness>();
    auto& afterRun = Make<Witness>();
    duringRun.SetEnabled(false);
    afterRun.SetEnabled(false);
    RunFrames();
    game->GameStart();
    EXPECT_EQ(duringRun.Take(), "");
    duringRun.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(duringRun.Take(), "load start ");

    duringRun.SetEnabled(false);
    game->Restart();
    afterRun.SetEnabled(true);
    // Having joined the game once, this participant hears the restart even though it is disabled
    // again.
    EXPECT_EQ(duringRun.Take(), "end load ");
    // The earlier run is over, so only the present load is made up for, without a start.
    EXPECT_EQ(afterRun.Take(), "load ");
}

TEST_F(GameTest, PressesStartAndRestartButNeverAtTheMomentOfADeath) {
    const GameScreenButton& button = AddScreenButton();
    Record(GameScreenButton::onDown, "down");
    RunFrames();
    for (int run = 0; run < 2; ++run) {
        TapOn(button);
        ASSERT_EQ(game->State(), EGameState::Play);
        game->GameOver();
        TapOn(button);
        ASSERT_EQ(game->State(), EGameState::GameOver);
        // Half a second after the game over, the same tap that was just ignored counts again.
        RunFor(0.5f);
        TapOn(button);
        ASSERT_EQ(game->State(), EGameState::Cover);
    }
    // Three taps in each of two rounds: the ignored press is announced too.
    EXPECT_EQ(heard.size(), 6U);
}

TEST_F(GameTest, APressOpensTheUpgradeScreenWhenThatIsOnOffer) {
    GameScreenButton& button = AddScreenButton();
    button.screenActivator = ActivatorOf(4);
    button.shouldOfferUpgrades = [] { return true; };
    RunFrames();
    TapOn(button);
    EXPECT_EQ(button.screenActivator->SelectedIndex(), 3);
    // The offer takes the place of the start; one tap must not do both.
    EXPECT_FALSE(game->IsGameStarted());
}

TEST_F(GameTest, APressHeldAtWakeIsIgnoredAndTheNextOneCounts) {
    TouchDown(Vec2(1));
    GameScreenButton& reachedByHeldPress = AddScreenButton();
    Record(GameScreenButton::onDown, "down");
    reachedByHeldPress.TriggerDown();
    EXPECT_THAT(heard, IsEmpty());
    reachedByHeldPress.Object().DestroyNow();

    // Made while the touch is still down, but the touch ends without reaching it. The press to be
    // ignored must not be carried over to the later tap.
    const GameScreenButton& missedByHeldPress = AddScreenButton();
    TouchUp(Vec2(1));
    TapOn(missedByHeldPress);
    EXPECT_TRUE(game->IsPlaying());
}

}  // namespace
}  // namespace coilrun
