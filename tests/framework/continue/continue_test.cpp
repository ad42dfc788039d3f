/*
 * Plays runs to their game over and checks how the offer to continue is decided, in which order
 * its events come, and what is paid and saved. A death opens an offer, which ends in a continue,
 * or in a confirmation once time runs out or the player leaves; the confirmation pays the run's
 * money. The fixture records these events by name, and TakeHeard hands over those since its last
 * call, so a test also calls it to drop what it does not check.
 */
#include <filesystem>

#include "engine/storage/preferences.h"
#include "framework/continue/add_money_on_game_over_confirmed.h"
#include "framework/continue/continue_displays.h"
#include "framework/continue/continue_manager.h"
#include "framework/run_fixture.h"
#include "support/ads_test.h"

namespace coilrun {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class ContinueTest : public RunFixture {
protected:
    ContinueTest() {
        Make<ContinueOpportunity_OnGameOver>();
        Record(ContinueManager::beforeContinueAvailable, "before");
        Record(ContinueManager::onContinueAvailableChange, "available");
        Record(ContinueManager::onContinueCountdownToggle, "countdown");
        Record(ContinueManager::onContinue, "continue");
        Record(ContinueManager::onGameOverConfirmed, "confirmed");
        Record(ContinueManager::onConfirmedGameOverLeft, "left");
        Record(Game::onGameOver, "over");
        Record(Game::onGameOverCancelled, "cancelled");
    }

    void AddDisplays() {
        offer = ActivatorOf(2);
        pivot = ActivatorOf(2);
        Make<ActivatorController_Continue_ByRewarded>().activator = offer;
        Make<ContinueCountdownPivotActivator_Rewarded>().activator = pivot;
    }

    void PlayAndDie() {
        RunFrames();
        game->GameStart();
        game->GameOver();
    }

    ContinueManager_Ads& manager = Make<ContinueManager_Ads>();
    Ref<Activator> offer;
    Ref<Activator> pivot;
};

TEST_F(ContinueTest, OneContinueIsOfferedAndTheSecondDeathIsFinalAtOnce) {
    PlayAndDie();
    // The recorder hears the game over last, as the manager's answers to it are raised before
    // that.
    EXPECT_THAT(TakeHeard(), ElementsAre("before", "available true", "countdown true", "over"));
    // No ad service is set up in this test, so the call continues the run at once, without a
    // video.
    manager.TryToWatchARewardedToContinue();
    EXPECT_THAT(TakeHeard(), ElementsAre("available false", "cancelled", "continue"));
    EXPECT_FALSE(manager.Continue());
    game->GameOver();
    game->Restart();
    // Once a continue has been used, the next death raises confirmed and left before the game over
    // itself is heard, so the restart adds nothing.
    EXPECT_THAT(TakeHeard(), ElementsAre("confirmed", "left", "over"));
    PlayAndDie();
    EXPECT_THAT(TakeHeard(), Contains("available true"));
}

TEST_F(ContinueTest, AContinuedRunIsConfirmedAtTheRestartUnlessItEndedWithoutADeath) {
    for (const bool endedWithoutADeath : {false, true}) {
        SCOPED_TRACE(endedWithoutADeath);
        PlayAndDie();
        manager.Continue();
        TakeHeard();
        // As a completed level does; a game over that still stands is not dropped.
        if (endedWithoutADeath) manager.DropCancelledGameOver();
        // A death that a continue cancelled is confirmed and left here after all, unless it was
        // dropped.
        game->Restart();
        const std::vector<std::string> confirmed = {"confirmed", "left"};
        EXPECT_EQ(TakeHeard(), endedWithoutADeath ? std::vector<std::string>{} : confirmed);
    }
    PlayAndDie();
    manager.DropCancelledGameOver();
    game->Restart();
    EXPECT_THAT(TakeHeard(), Contains("confirmed"));
}

TEST_F(ContinueTest, AnOfferThatRunsOutEndsTheRunThenAndItIsLeftAtTheRestart) {
    auto& money = Make<MoneyManager>();
    Make<AddMoneyOnGameOverConfirmed>().moneyToGive = 5;
    auto& counter = Control().Add<CountdownCounter>();
    counter.textComponent = counter.Object().Add<Label>();
    PlayAndDie();
    TakeHeard();
    RunFor(4.9f);
    // The counter rounds up: with 0.1 seconds left it reads 1, and it reaches 0 when the offer is
    // over.
    EXPECT_EQ(counter.textComponent->Text(), "1");
    EXPECT_EQ(money.GetMoney(""), 0);
    RunFor(0.2f);
    EXPECT_EQ(counter.textComponent->Text(), "0");
    EXPECT_THAT(TakeHeard(), ElementsAre("countdown false", "available false", "confirmed"));
    EXPECT_EQ(money.GetMoney(""), 5);
    // Saved with that frame, as a game killed then finds it.
    const TemporaryFolder afterKill;
    // Looks at the files, as values read through Preferences would not show whether the frame had
    // written them.
    std::filesystem::copy(folder.Path(), afterKill.Path());
    const PreferenceMap saved = PreferenceFile(afterKill.Path() / Preferences::fileName).ReadAll();
    EXPECT_EQ(saved.at(MoneyManager::GetMoneySaveKey("")), PreferenceValue(5));
    EXPECT_FALSE(manager.Continue());
    game->Restart();
    // The second restart finds nothing more to leave or to pay.
    game->Restart();
    EXPECT_THAT(TakeHeard(), ElementsAre("left"));
    EXPECT_EQ(money.GetMoney(""), 5);
}

// A player who leaves a game over that awaits its decision has declined to go on: the run is paid for and
// saved then, once, and the restart leaves it.
TEST_F(ContinueTest, LeavingTheGameDuringTheOfferEndsTheRun) {
    InitializeSdk();
    AddAdService();
    SceneObject& control = Control();
    control.Add<UIButton>();
    const auto& button = control.Add<WatchRewardedToContinueButton>();
    auto& money = Make<MoneyManager>();
    Make<AddMoneyOnGameOverConfirmed>().moneyToGive = 5;
    const auto hide = [this] {
        host.Send({.kind = InputEvent::Kind::Hidden});
        RunFrames();
    };
    // Both rounds share one purse, so the second ends at 10. The second hiding in a round shows
    // that a run already decided is not paid again.
    for (const bool withVideoOpen : {false, true}) {
        SCOPED_TRACE(withVideoOpen);
        PlayAndDie();
        RunFor(1);
        if (withVideoOpen) TapOn(button);
        TakeHeard();
        hide();
        EXPECT_THAT(TakeHeard(), ElementsAre("countdown false", "available false", "confirmed"));
        hide();
        EXPECT_EQ(money.GetMoney(""), withVideoOpen ? 10 : 5);
        // A video that pays after the decision continues nothing.
        if (withVideoOpen) FinishVideo();
        RunFrames();
        EXPECT_TRUE(game->IsGameOver());
        game->Restart();
        EXPECT_THAT(TakeHeard(), ElementsAre("left"));
    }
    const TemporaryFolder afterKill;
    std::filesystem::copy(folder.Path(), afterKill.Path());
    const PreferenceMap saved = PreferenceFile(afterKill.Path() / Preferences::fileName).ReadAll();
    EXPECT_EQ(saved.at(MoneyManager::GetMoneySaveKey("")), PreferenceValue(10));

    PlayAndDie();
    // Ends the game with the offer open. The shutdown decides the run as hiding does, and the 5 it
    // adds to the 10 are there after the relaunch.
    runtime.reset();
    EXPECT_THAT(TakeHeard(), ElementsAre("before", "available true", "countdown true", "over",
                                         "countdown false", "available false", "confirmed"));
    Relaunch();
    EXPECT_EQ(Preferences::GetInt(MoneyManager::GetMoneySaveKey("")), 15);
}

// What the run would earn is kept as the offer begins, for a game killed before its decision: the next launch
// pays it, once.
TEST_F(ContinueTest, AGameKilledDuringTheOfferIsPaidAtTheNextLaunchOnce) {
    Make<MoneyManager>();
    Make<AddMoneyOnGameOverConfirmed>().moneyToGive = 5;
    const std::string purse = MoneyManager::GetMoneySaveKey("");
    PlayAndDie();
    RunFor(1);
    // The offer is still open, so the purse itself does not have the money yet.
    EXPECT_EQ(Preferences::GetInt(purse), 0);
    EXPECT_THAT(TakeHeard(), Not(Contains("confirmed")));
    RelaunchAfterKill();
    EXPECT_EQ(Preferences::GetInt(purse), 5);
    // Until the first frame saves the credit, it is kept for another launch.
    RelaunchAfterKill();
    // Neither 0 nor 10: the unsaved credit is made again, not added to.
    EXPECT_EQ(Preferences::GetInt(purse), 5);
    RunFrames();
    // A purse that differs from the credit: if the kept amount were paid once more, this 7 would
    // read 12.
    Preferences::SetInt(purse, 7);
    RunFrames();
    RelaunchAfterKill();
    EXPECT_EQ(Preferences::GetInt(purse), 7);
}

TEST_F(ContinueTest, AContinueTakenBeforeAKillKeepsNothingForTheDeathThatItCancelled) {
    Make<MoneyManager>();
    Make<AddMoneyOnGameOverConfirmed>().moneyToGive = 5;
    PlayAndDie();
    RunFor(1);
    manager.Continue();
    // Gives the frames after the continue time to save that nothing is owed, before the game is
    // killed.
    RunFor(1);
    RelaunchAfterKill();
    EXPECT_EQ(Preferences::GetInt(MoneyManager::GetMoneySaveKey("")), 0);
}

TEST_F(ContinueTest, WithNoVideoToOfferTheGameOverIsFinalAtOnce) {
    InitializeSdk();
    AddAdService();
    SetAdsEnabled(false);
    PlayAndDie();
    // No offer is opened, so its events are missing, and the death is confirmed within the game
    // over.
    EXPECT_THAT(TakeHeard(), ElementsAre("confirmed", "over"));
    game->Restart();
    EXPECT_THAT(TakeHeard(), ElementsAre("left"));
}

TEST_F(ContinueTest, AVideoStartedInTimeDecidesTheRunWhenItEnds) {
    InitializeSdk();
    AddAdService();
    SceneObject& control = Control();
    control.Add<UIButton>();
    const auto& button = control.Add<WatchRewardedToContinueButton>();
    // It runs out in the frame that a tap ends, as the video opens.
    manager.continueCountdownDuration = 1.5f / 60;
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        PlayAndDie();
        TakeHeard();
        TapOn(button);
        // The time is up while the video plays, yet the decision waits for its result: the run
        // continues when it was watched and is confirmed when it was skipped.
        watched ? FinishVideo() : SkipVideo();
        RunFrames();
        EXPECT_EQ(game->IsPlaying(), watched);
        if (watched) {
            EXPECT_THAT(TakeHeard(),
                        ElementsAre("countdown false", "available false", "cancelled", "continue"));
            // Its real end.
            game->GameOver();
            EXPECT_THAT(TakeHeard(), ElementsAre("confirmed", "left", "over"));
        } else {
            EXPECT_THAT(TakeHeard(), ElementsAre("countdown false", "available false", "confirmed"));
        }
        game->Restart();
        // After the continue, the real end has already been left, so the restart has nothing to
        // raise; the skipped run is left here.
        EXPECT_EQ(TakeHeard(), watched ? std::vector<std::string>{} : std::vector<std::string>{"left"});
    }
}

TEST_F(ContinueTest, OnlyAVideoWatchedToItsEndContinues) {
    InitializeSdk();
    AddAdService();
    AddDisplays();
    SceneObject& control = Control();
    control.Add<UIButton>();
    const auto& button = control.Add<WatchRewardedToContinueButton>();
    PlayAndDie();
    TapOn(button);
    // A skipped video leaves the offer standing while time remains, so a second tap can still use
    // it.
    SkipVideo();
    RunFrames();
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_EQ(offer->SelectedIndex(), 1);
    EXPECT_EQ(pivot->SelectedIndex(), 1);

    TapOn(button);
    FinishVideo();
    RunFrames();
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_EQ(offer->SelectedIndex(), 0);
    EXPECT_THAT(RecordedEventNames(), Contains("Watch Rewarded To Continue Button Clicked"));
}

TEST_F(ContinueTest, WithoutAVideoTheCountdownIsSkippedAndThePivotTurnsBackAfterTheLoad) {
    AddDisplays();
    PlayAndDie();
    RunFor(1);
    // With no video to show, neither display turns to the offer, and both stay at index 0.
    EXPECT_EQ(offer->SelectedIndex(), 0);
    EXPECT_EQ(pivot->SelectedIndex(), 0);
    game->Restart();
    // The pivot turns back about half a second after the restart: 0.4 seconds is too early and 0.6
    // is enough.
    RunFor(0.4f);
    EXPECT_EQ(pivot->SelectedIndex(), 0);
    RunFor(0.2f);
    EXPECT_EQ(pivot->SelectedIndex(), 1);
}

}  // namespace
}  // namespace coilrun
