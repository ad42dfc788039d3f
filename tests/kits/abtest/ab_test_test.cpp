/*
 * Sets up A/B test managers with chosen probabilities and checks which cohort a launch lands in. A
 * fixture method builds a sleeping scene, so each test can still set flags before waking it, and
 * the choice is then read back through the manager and its tests. Saved preferences outlive a
 * relaunch, which the tests use in one place and undo in another. The last test drives a union of
 * tests from a UI toggle instead of a draw.
 */
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_toggle.h"
#include "kits/abtest/ab_test_manager.h"
#include "kits/abtest/ab_tests.h"
#include "kits/activation/activator.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

class LocalABTest : public EngineTest {
protected:
    /// A scene with the cohorts "A" and "B", still asleep.
    ABTestManager& Build(float control, float a, float b) {
        std::vector<Ref<ABTestBase>> tests{Make<ABTestBase>(), Make<ABTestBase>()};
        tests[0]->cohort = {.cohortName = "A", .inCohortProbability = a};
        tests[1]->cohort = {.cohortName = "B", .inCohortProbability = b};
        auto& manager = Make<ABTestManager>();
        manager.abTestedPlatforms.platforms = {Platform::Android};
        manager.defaultCohortProbability = control;
        manager.abTests = tests;
        return manager;
    }
};

TEST_F(LocalABTest, TheDrawWalksTheControlGroupAndThenTheCohorts) {
    // Drawn from a copy of the play generator, so the cases can be built around the number the
    // manager is about to draw.
    const float draw = Random(Random::Play()).Value();
    const struct {
        float control, a, b;
        // Bounds are inclusive and add up: a control of exactly `draw` is still Control, while
        // three shares of 0.4 reach 0.4, 0.8 and 1.2 times the draw, so B is the first to cover
        // it. With no shares at all, nobody is tested.
        const char* name;
        bool tested;
    } cases[] = {{draw, 1, 1, "Control", true},
                 {0, draw, 1, "A", true},
                 {draw * 0.4f, draw * 0.4f, draw * 0.4f, "B", true},
                 {0, 0, 0, "Control", false}};
    for (const auto& expected : cases) {
        Relaunch();
        // A saved choice survives the relaunch, so without this each later case would repeat the
        // first one's cohort.
        Preferences::DeleteKey(ABTestManager::haveChosenIfABTested_keySave);
        Preferences::DeleteKey(ABTestManager::cohortName_keySave);
        const ABTestManager& manager = Build(expected.control, expected.a, expected.b);
        Wake();
        EXPECT_EQ(manager.ABTestName(), expected.name);
        EXPECT_EQ(manager.IsABTested(), expected.tested) << expected.name;
        EXPECT_EQ(manager.abTests[1]->ActivateTest(), manager.ABTestName() == "B");
    }
}

TEST_F(LocalABTest, TheDrawIsMadeOnceOnATestedPlatformUnlessDebugForcesACohort) {
    // Excluding the running platform stops the draw although Control has a probability of 1, and
    // nothing is recorded.
    Build(1, 0, 0).abTestedPlatforms.exclude = true;
    Wake();
    EXPECT_FALSE(ABTestManager::HaveChosenIfABTested());

    Relaunch();
    Build(0, 1, 0);
    Wake();
    for (const bool debug : {false, true}) {
        Relaunch();
        ABTestManager& manager = Build(0, 0, 1);
        manager.debug = debug;
        // Set in both rounds, so `debug` alone decides between the saved A and the forced B.
        manager.abTests[1]->cohort.editor_forceCohortSelection = true;
        Wake();
        EXPECT_TRUE(manager.abTests[debug ? 1 : 0]->ActivateTest());
    }
}

TEST_F(LocalABTest, AToggleStartsAndEndsAUnionsTests) {
    auto& activator = Make<Activator>();
    activator.activationGroups.resize(3);
    activator.selectedIndex = 1;
    auto& selection = Make<ABTest_SelectActivationIndex>();
    selection.activator = activator;
    // Differs from the starting index 1, so ending the test has to restore the earlier selection.
    selection.index = 2;
    auto& both = Make<ABTestUnion>();
    both.cohort.cohortName = "Both";
    both.abTests = {selection};
    auto& toggle = Make<UIToggle>();
    auto& control = toggle.Object().Add<ABTest_ToggleActivation>();
    control.abTest = both;
    control.label = Make<Label>();
    Wake();
    EXPECT_EQ(control.label->Text(), "Enable Both");

    toggle.SetOn(true);
    EXPECT_EQ(activator.SelectedIndex(), 2);
    toggle.SetOn(false);
    EXPECT_EQ(activator.SelectedIndex(), 1);
}

}  // namespace
}  // namespace coilrun
