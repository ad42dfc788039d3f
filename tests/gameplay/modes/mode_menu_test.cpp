/*
 * Plays the mode menu by hand: events are raised in place of taps and finished games, frames are
 * run, and the outcome is read from the current mode, an activator's selected index or the
 * recorded event names. The tabs of a test hang on one shared two-group activator, so selecting
 * one tab releases the other. The badge and the default-mode setter are driven in the same way,
 * through events, activity and time.
 */
#include "engine/ui/graphic.h"
#include "framework/continue/continue_manager.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/modes/default_game_mode_setter.h"
#include "gameplay/modes/mode_notification.h"
#include "gameplay/modes/mode_radio_buttons.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

class ModeMenuTest : public SdkTest {
protected:
    static Activator& ActivatorOfTwo() {
        auto& activator = Make<Activator>();
        activator.activationGroups.resize(2);
        return activator;
    }

    template <class Radio>
    SceneObject& AddTab(int index) {
        SceneObject& tab = Make<UIButton>().Object();
        auto& radio = tab.Add<ActivatorRadioButton>();
        radio.radioButtonsActivator = tabs;
        radio.radioIndex = index;
        tab.Add<Radio>();
        return tab;
    }

    GameModeManager& modes = Make<GameModeManager>();
    Activator& tabs = ActivatorOfTwo();
};

TEST_F(ModeMenuTest, ThePreselectedTabAppliesItsModeAndATabReportsOnlyAChange) {
    InitializeSdk();
    AddTab<LevelingModeRadioButton>(0);
    auto& endless = AddTab<EndlessModeRadioButton>(1).Require<UIButton>();
    // The list is compared whole at the end, so what was recorded during the set-up has to go
    // first.
    recordedEvents.clear();
    RunFrames();
    EXPECT_TRUE(LevelManager::ModeEnabled());
    endless.onClick.Raise();
    // A second tap on the selected tab must add no event, hence a single Endless entry below.
    endless.onClick.Raise();
    EXPECT_TRUE(GameModeManager::IsCurrent("Classic"));
    EXPECT_THAT(RecordedEventNames(),
                ::testing::ElementsAre("Mode Selected : Levels", "Mode Selected : Endless"));
}

TEST_F(ModeMenuTest, ABadgeShowsAfterTwoGamesUntilItsModeHasBeenPlayed) {
    auto& badge = Make<ActivateVersusModeNotification>();
    badge.activator = ActivatorOfTwo();
    // Switching the object off and on stands in for leaving the menu and coming back; index 1
    // means that the badge shows.
    const auto shownBackInTheMenu = [&] {
        badge.Object().SetActive(false);
        badge.Object().SetActive(true);
        RunFrames();
        return badge.activator->SelectedIndex() == 1;
    };
    RunFrames();
    // Either kind of finished game counts: one credited run is too few, and the completed level
    // makes two.
    ContinueManager::onRunCredited.Raise();
    EXPECT_FALSE(shownBackInTheMenu());
    LevelManager::onLevelCompleted.Raise();
    EXPECT_TRUE(shownBackInTheMenu());

    modes.SetGameMode("Versus");
    EXPECT_EQ(badge.activator->SelectedIndex(), 0);
    modes.SetGameMode("Classic");
    EXPECT_EQ(badge.activator->SelectedIndex(), 1) << "a look is not a game";
    modes.SetGameMode("Versus");
    // A run credited while Versus is current marks the mode as played, so the badge stays away
    // afterwards.
    ContinueManager::onRunCredited.Raise();
    modes.SetGameMode("Classic");
    EXPECT_FALSE(shownBackInTheMenu());
}

TEST_F(ModeMenuTest, ARecordThatComesAfterTheLoadingScreenHasGivenUpChangesNothing) {
    auto& setter = Make<DefaultGameModeSetter>();
    // With one Versus tab behind the three fields, a late record that still took effect would
    // leave Classic, whichever field it picked.
    setter.levelDefaultUI = setter.endlessDefaultUI = setter.versusDefaultUI =
        AddTab<VersusModeRadioButton>(1);
    setter.fakeLoadingScreen = Create();
    RunFor(4.9f);
    EXPECT_TRUE(setter.fakeLoadingScreen->ActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(setter.fakeLoadingScreen->ActiveSelf());
    InitializeSdk(R"({"TKRC_DefaultGameMode": {"gameMode": 2}})");
    EXPECT_TRUE(GameModeManager::IsCurrent("Classic"));
}

}  // namespace
}  // namespace coilrun
