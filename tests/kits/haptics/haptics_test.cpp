/*
 * Drives haptic effects through the manager and through button and toggle components, and reads
 * the outcome from the fake host, which records effect numbers and counts vibrations. The fixture
 * makes the manager before each test body, so static triggers have one to act on. Three things can
 * silence an effect here: an inactive manager, the player's switch, or hardware without haptics,
 * where a toggle may vibrate instead.
 */
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_toggle.h"
#include "kits/haptics/haptic_components.h"
#include "sdk/tamrisk.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using testing::ElementsAre;
using Type = EHapticFeedbackType;

class HapticsTest : public EngineTest {
protected:
    static void Trigger(Type type) { HapticFeedbackManager::TriggerHapticFeedback(type); }

    HapticFeedbackManager& manager = Make<HapticFeedbackManager>();
};

TEST_F(HapticsTest, EffectsGoByNumberAndOnlyVibrateVibrates) {
    RunFrames();
    // The range runs past both ends on purpose: of these ten numbers, 0 to 6 reach the host as
    // effects and just one vibrates.
    for (int number = -1; number <= 8; ++number) Trigger(static_cast<Type>(number));
    EXPECT_THAT(host.haptics, ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(host.vibrations, 1);
    EXPECT_EQ(Logged("TriggerHapticFeedback : Heavy"), 1);

    manager.Object().SetActive(false);
    Trigger(Type::Vibrate);
    EXPECT_EQ(host.vibrations, 1);
}

TEST_F(HapticsTest, ThePlayersSwitchStartsOnSilencesEverythingAndIsKept) {
    auto& toggle = Make<UIToggle>();
    toggle.Object().Add<ToggleEnableHapticFeedbackButton>();
    RunFrames();
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetOn(false);
    Trigger(Type::Heavy);
    EXPECT_TRUE(host.haptics.empty());
    EXPECT_EQ(Logged("TriggerHapticFeedback"), 0);

    Relaunch();
    EXPECT_FALSE(HapticFeedbackManager::UserHapticFeedbackEnable());
}

TEST_F(HapticsTest, ControlsPlayTheirEffectAndATogglesFallsBackToVibration) {
    auto& button = Make<UIButton>();
    button.Object().Add<ButtonHapticFeedback>().feedbackType = Type::Medium;
    auto& toggle = Make<UIToggle>();
    auto& feedback = toggle.Object().Add<ToggleButtonHapticFeedback>();
    feedback.feedbackType = Type::Success;
    feedback.onlyWhenOn = feedback.vibrateWhenHapticNotAvailable = true;
    RunFrames();

    // Medium plays 2 and switching on plays 4. Switching off is silent because of onlyWhenOn, and
    // the last switch-on vibrates because haptics are then unsupported.
    button.onClick.Raise();
    toggle.SetOn(true);
    toggle.SetOn(false);
    host.hapticsSupported = false;
    toggle.SetOn(true);
    EXPECT_THAT(host.haptics, ElementsAre(2, 4));
    EXPECT_EQ(host.vibrations, 1);
}

TEST_F(HapticsTest, OnlyTheNamedCohortSwitchesThemOn) {
    manager.hapticFeedbackEnabled = false;
    for (const bool inCohort : {false, true}) {
        auto& test = Make<ABTest_EnableHapticFeedback>();
        test.hapticFeedbackManager = manager;
        // Both passes share one manager: the first must leave its flag false, the second turns it
        // true.
        if (inCohort) test.cohortName = Tamrisk::GetPlayerCohortName();
        RunFrames();
        EXPECT_EQ(HapticFeedbackManager::HapticFeedbackEnabled(), inCohort);
    }
}

}  // namespace
}  // namespace coilrun
