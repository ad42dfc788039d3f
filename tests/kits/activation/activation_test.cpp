/*
 * Checks how groups of objects are switched by index and how single objects are shown and hidden,
 * at once, after a delay or by an animation. Small animator graphs with known lengths let the
 * tests look just before and just after a hide should finish. Other controllers build on these, as
 * a hub waits for its children and a slave for its master. The last test covers the selectors that
 * pick a group from a toggle, the platform or a cohort.
 */
#include "kits/activation/activator_selectors.h"
#include "kits/activation/animator_controllers.h"
#include "sdk/tamrisk.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

class ActivationTest : public SdkTest {
protected:
    /// Shown at wake, with a hide animation of that length.
    static ActivationController_Animator& Fading(SceneObject& object, float seconds) {
        // "Hiding" lasts the given time and can be left through "active"; otherwise it runs on
        // into "Hidden", whose behaviour marks the end of the hide. Until then the object has to
        // stay active, or its animation could not be seen.
        AnimatorGraph graph;
        graph.Add("Shown").On("deactive", "Hiding");
        graph.Add("Hiding", AnimationClip(seconds)).On("active", "Shown").Then("Hidden");
        graph.Add("Hidden").With<ActivationController_Animator_DeactivateAnimationEnd>();
        auto& controller = object.Add<ActivationController_Animator>();
        controller.animator = object.Add<Animator>(graph);
        // The graph goes back to "Shown" on the "active" trigger, so the controller has to fire
        // it.
        controller.useActiveTrigger = true;
        controller.active = true;
        return controller;
    }

    /// Hidden at wake; it grows from nothing in a second.
    static ActivationController_Animator_PlayAndReverse& Growing() {
        AnimatorGraph graph;
        // One state serves both directions: the "speed" parameter sets how fast the clip runs and,
        // when negative, runs it backwards.
        graph.Add("Grow", AnimationClip().Scale("", {{0, 0}, {1, 1}})).SpeedFrom("speed");
        auto& animator = Make<Animator>(graph);
        auto& controller = animator.Object().Add<ActivationController_Animator_PlayAndReverse>();
        controller.animator = animator;
        return controller;
    }

    static Activator& TwoGroups() {
        auto& activator = Make<Activator>();
        activator.activationGroups.resize(2);
        return activator;
    }

    static bool Shows(const Component& component) { return component.Object().ActiveInHierarchy(); }
};

TEST_F(ActivationTest, SelectingAGroupHidesTheOthersButSparesSharedMembers) {
    SceneObject& first = Create();
    SceneObject& shared = Create();
    SceneObject& inverse = Create();
    auto& second = Make<Component>();
    auto& activator = Make<Activator>();
    activator.activationGroups = {
        {.gameObjects = {first, nullptr, shared}},
        {.gameObjects = {shared}, .components = {second}, .gameObjectsToDeactivate = {inverse}}};
    const auto select = [&](int index) {
        activator.SetSelectedIndex(index);
        // The digits stand for first, shared, second and inverse, in that order.
        return fmt::format("{:d}{:d}{:d}{:d}", first.ActiveSelf(), shared.ActiveSelf(), second.Enabled(),
                           inverse.ActiveSelf());
    };
    Wake();
    EXPECT_EQ(select(0), "1111");
    // Leaving group 0 hides `first`, but `shared` stays because group 1 holds it too, and
    // `inverse` goes off because group 1 lists it for deactivation.
    EXPECT_EQ(select(1), "0110");
    EXPECT_EQ(select(7), "0110");
    EXPECT_EQ(select(0), "1101");
    EXPECT_EQ(select(7), "0001");
    EXPECT_EQ(activator.SelectedIndex(), 7);

    activator.animateIndex = true;
    // The animated value is cut down to a whole index: 1.9 selects group 1, where rounding would
    // give 2.
    activator.animatedIndex = 1.9f;
    RunFrames();
    EXPECT_TRUE(second.Enabled());
}

TEST_F(ActivationTest, AnAnimatedHideIsImmediateAtWakeAndCanBeInterruptedLater) {
    auto& controller = Fading(Create(), 0.5f);
    controller.active = false;
    // One step is far shorter than the clip's 0.5 seconds, so a hide requested before waking must
    // skip the animation.
    RunFrames();
    EXPECT_FALSE(Shows(controller));
    for (int round = 0; round < 2; ++round) {
        controller.SetActive(true);
        controller.SetActive(false);
        RunFor(0.3f);
        // Interrupts the hide at 0.3 of its 0.5 seconds. The next hide must take its full time
        // again, so it is still visible after 0.4 seconds and gone after 0.6; a second round shows
        // that nothing is left over from the first.
        controller.SetActive(true);
        RunFor(1);
        controller.SetActive(false);
        RunFor(0.4f);
        EXPECT_TRUE(Shows(controller));
        RunFor(0.2f);
        EXPECT_FALSE(Shows(controller));
    }
}

TEST_F(ActivationTest, AHubStaysUntilItsSlowestChildHasHidden) {
    auto& hub = Make<ActivationControllerHub>();
    hub.active = true;
    // The empty entry must be skipped. After 0.4 seconds the quick child is done but the slow one
    // is not, so the hub must still be there; at 0.8 both are.
    hub.controllers = {Fading(hub.Object().AddChild("Quick"), 0.2f), nullptr,
                       Fading(hub.Object().AddChild("Slow"), 0.6f)};
    RunFrames();
    hub.SetActive(false);
    RunFor(0.4f);
    EXPECT_TRUE(Shows(hub));
    RunFor(0.4f);
    EXPECT_FALSE(Shows(hub));
    hub.SetActive(true);
    // The children sit below the hub, so this needs the hub and the children themselves to be
    // active again.
    EXPECT_TRUE(Shows(*hub.controllers[0]) && Shows(*hub.controllers[2]));
}

TEST_F(ActivationTest, AShowThatIsReversedGoesBackFromWhereItWas) {
    auto& controller = Growing();
    RunFrames();
    EXPECT_FALSE(Shows(controller));
    controller.SetActive(true);
    // Half a second of growing leaves half a second to shrink, so the object is still there after
    // 0.4 and gone after 0.6. Starting back from full size would take a whole second.
    RunFor(0.5f);
    controller.SetActive(false);
    RunFor(0.4f);
    EXPECT_TRUE(Shows(controller));
    RunFor(0.2f);
    EXPECT_FALSE(Shows(controller));
}

TEST_F(ActivationTest, ASlaveStaysUntilItsMasterHasFinishedShowing) {
    auto& slave = Make<ActivationController_Animator_Slave>();
    slave.master = Growing();
    RunFrames();
    slave.master->SetActive(true);
    // The hide is requested at once but has to wait for the master's one-second show, hence the
    // looks at 0.9 and 1.1 seconds.
    slave.SetActive(false);
    RunFor(0.9f);
    EXPECT_TRUE(Shows(slave));
    RunFor(0.2f);
    EXPECT_FALSE(Shows(slave));
    EXPECT_EQ(slave.master->Object().LocalScale().x, 1);
}

TEST_F(ActivationTest, ADelayedStepComesLateAndIsLostWhenTheControllerIsDisabled) {
    auto& controller = Make<ActivationController_BinaryActivator>();
    controller.activator = TwoGroups();
    controller.activeDelay = controller.deactiveDelay = 0.5f;
    controller.active = true;
    RunFor(0.4f);
    EXPECT_EQ(controller.activator->SelectedIndex(), 0);
    RunFor(0.2f);
    EXPECT_EQ(controller.activator->SelectedIndex(), 1);
    // A hide, then a show.
    for (const bool show : {false, true}) {
        // Settles in the opposite state first, so the step requested next is a real change with a
        // delay of its own.
        controller.SetActive(!show);
        RunFor(1);
        controller.SetActive(show);
        // Switching the object off drops the waiting step; even a second later the index is still
        // that of the opposite state.
        controller.Object().SetActive(false);
        RunFor(1);
        EXPECT_EQ(controller.activator->SelectedIndex(), show ? 0 : 1) << (show ? "a show" : "a hide");
        controller.Object().SetActive(true);
    }
}

TEST_F(ActivationTest, TheLastCallWinsOverAStepStillWaiting) {
    auto& controller = Make<ActivationController_BinaryActivator>();
    controller.activator = TwoGroups();
    controller.activeDelay = controller.deactiveDelay = 0.5f;
    // Longer than the delay, so no step from waking is still waiting when the calls below are
    // made.
    RunFor(0.6f);
    controller.SetActive(true);
    // Both steps would fall due together, so the earlier one has to be dropped. The second half
    // makes the same calls in reverse, so neither direction can win by mere order of execution.
    controller.SetActive(false);
    RunFor(1);
    EXPECT_EQ(controller.activator->SelectedIndex(), 0);
    controller.SetActive(true);
    RunFor(1);
    controller.SetActive(false);
    controller.SetActive(true);
    RunFor(1);
    EXPECT_EQ(controller.activator->SelectedIndex(), 1);
}

TEST_F(ActivationTest, AToggleThePlatformOrTheCohortCanSelectAGroup) {
    InitializeSdk();
    auto& toggle = Make<UIToggle>();
    // Already on before the selector is added, so the selector has to read the toggle's state and
    // not just wait for a change.
    toggle.SetOn(true);
    auto& byToggle = toggle.Object().Add<ToggleButton_ControlActivator>();
    auto& byPlatform = Make<ActivationSelector_ByPlatform>();
    auto& byCohort = Make<ABTest_ActivateByCohortName>();
    byCohort.cohortNames = {"Other", Tamrisk::GetPlayerCohortName()};
    // Each assignment also yields the activator for the list, so one loop can check all three.
    const std::vector<Activator*> activators{byToggle.activator = TwoGroups(),
                                             byPlatform.activator = TwoGroups(),
                                             byCohort.activator = TwoGroups()};
    RunFrames();
    for (const Activator* activator : activators) EXPECT_EQ(activator->SelectedIndex(), 1);
    toggle.SetOn(false);
    EXPECT_EQ(byToggle.activator->SelectedIndex(), 0);
}

}  // namespace
}  // namespace coilrun
