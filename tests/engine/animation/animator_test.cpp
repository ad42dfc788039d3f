/*
 * Checks key curves on their own, and then an animator that moves a child object along x. The
 * child's position tells how much of the clip has played, and a probe counts the events raised on
 * the way. The fixture supplies an Idle state that leaves for Slide on a trigger. Each animator
 * test completes the graph with its own Slide before Start hands it to the animator.
 */
#include "engine/animation/animator.h"

#include "support/allocations.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

struct Probe : Component {
    void Count() { ++calls; }
    int calls = 0;
};

/// Asks to leave its state on the third frame of its first visit only.
struct Impatient : StateBehaviour {
    void OnStateUpdate(Animator& animator) override {
        // The count is not reset on entry, so a second visit goes on from 4 and never asks again.
        if (++frames == 3) animator.SetTrigger("go");
    }
    int frames = 0;
};

class AnimatorTest : public EngineTest {
protected:
    // The transition names Slide before that state exists; the tests add it before they start the
    // animator.
    AnimatorTest() {
        root.AddChild("Face");
        graph.Add("Idle").On("go", "Slide");
    }

    // Ten units in one second, so the position is ten times the seconds played.
    static AnimationClip Slide() {
        return AnimationClip().LocalX("Face", KeyCurve::Straight({{0, 0}, {1, 10}}));
    }
    // Looks up the child by its place and not through the fixture, so it works for clones as well.
    static float X(const SceneObject& object) { return object.Child(0).LocalPosition().x; }
    Animator& Start() {
        auto& animator = root.Add<Animator>(graph);
        RunFrames();
        return animator;
    }

    // The root has to be declared before the probe, which is added to it.
    SceneObject& root = Create();
    Probe& probe = root.Add<Probe>();
    AnimatorGraph graph;
};

TEST(KeyCurveTest, InterpolatesBetweenKeysAndHoldsOutsideThem) {
    // The keys are out of order on purpose. Sorted, they fall from 4 at 0 to 2 at 8 and rise to 6
    // at 10: time 2 is a quarter of the way down, 3.5, and 9.5 three quarters of the way up, 5.
    const KeyCurve straight = KeyCurve::Straight({{8, 2}, {0, 4}, {10, 6}});
    for (const auto& [time, value] : {std::pair{-1.0f, 4.0f}, {2, 3.5f}, {8, 2}, {9.5f, 5}, {infinity, 6}}) {
        EXPECT_FLOAT_EQ(straight.Evaluate(time), value) << time;
    }
    // Flat slopes ease in and out: a quarter of the way gives 3/16 - 2/64 = 0.15625.
    EXPECT_FLOAT_EQ((KeyCurve{{0, 0}, {2, 1}}.Evaluate(0.5f)), 0.15625f);
    // Both values are 0, so the height comes from the slopes alone: leaving at 1 and arriving at
    // -1 over two seconds add 0.25 each at the middle.
    EXPECT_FLOAT_EQ((KeyCurve{{0, 0, 0, 1}, {2, 0, -1, 0}}.Evaluate(1)), 0.5f);
    EXPECT_EQ(KeyCurve().Evaluate(1), 0);
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndTheClipLeadsBackAtItsEnd) {
    graph.Add("Slide", Slide()).Then("Idle");
    Animator& animator = Start();
    RunFor(2);
    animator.SetTrigger("go");
    RunFor(0.5f);
    EXPECT_NEAR(X(root), 5, 1e-3);
    // After 1.1 seconds the clip has led back to Idle. A trigger that was still set would start
    // the slide again at once. Idle has no clip, so the child stays at 10.
    RunFor(0.6f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(X(root), 10);
}

TEST_F(AnimatorTest, AnAnyStateFlagEntersItsStateWithoutRestartingIt) {
    graph.Add("Slide", Slide()).When("on", false, "Idle");
    graph.AnyState().When("on", true, "Slide");
    Animator& animator = Start();
    animator.SetBool("on", true);
    RunFor(0.5f);
    // The flag is still on, so entering Slide again each frame would keep this near 0.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3);
    animator.SetBool("on", false);
    // Applies the transition without letting a frame pass.
    animator.Evaluate();
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ASpeedParameterReversesAClipThatHadComeToRest) {
    graph.Add("Slide", Slide().CallAt<Probe>(0, "", &Probe::Count)).SpeedFrom("speed");
    Animator& animator = Start();
    animator.Play("Slide");
    RunFor(2);
    EXPECT_EQ(probe.calls, 1);
    // The clip rests at its end, one second in. At double speed backwards, a quarter of a second
    // takes it back to 0.5, and another second to its start, where the event at 0 is raised again.
    animator.SetFloat("speed", -2);
    RunFor(0.25f);
    EXPECT_NEAR(X(root), 5, 1e-3);
    RunFor(1);
    EXPECT_EQ(animator.NormalizedTime(), 0);
    EXPECT_EQ(probe.calls, 2);
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsEachTimeRoundAndAllocatesNothing) {
    graph.Add("Slide", Slide().CallAt<Probe>(0.5f, "", &Probe::Count).Loop());
    Animator& animator = Start();
    animator.SetTrigger("go");
    // The event at 0.5 is passed at 0.5, 1.5 and 2.5 seconds, and the last quarter of a second
    // leaves the child at 2.5.
    EXPECT_EQ(AllocationsDuring([&] { RunFor(3.25f); }), 0U);
    EXPECT_EQ(probe.calls, 3);
    EXPECT_NEAR(X(root), 2.5f, 1e-3);
}

TEST_F(AnimatorTest, ClonesHaveTheirOwnTargetsAndBehaviours) {
    graph = {};
    graph.Add("Idle").With<Impatient>().On("go", "Slide");
    graph.Add("Slide", Slide());
    Start();
    RunFor(2);
    const SceneObject& copy = root.Clone(nullptr);
    // Three frames go by in Idle and thirty in Slide, half the clip. If the copy shared the
    // original's behaviour, the count would be past 3 already and the copy would stay in Idle.
    RunFrames(33);
    EXPECT_NEAR(X(copy), 5, 1e-3);
    EXPECT_EQ(X(root), 10);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsOver) {
    graph.Add("Slide", Slide());
    Animator& animator = Start();
    animator.Play("Slide", 0.2f);
    animator.SetEnabled(false);
    RunFor(0.5f);
    animator.SetEnabled(true);
    RunFor(0.1f);
    // It starts at 0.2 and plays for 0.1. The half second while disabled does not count.
    EXPECT_NEAR(X(root), 3, 1e-3);

    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(X(root), 10);
}

TEST_F(AnimatorTest, ReportsAMissingTargetOnce) {
    graph.Add("Slide", AnimationClip().Scale("Nobody", {{0, 1}, {1, 2}}));
    Start().Play("Slide");
    RunFrames(5);
    // Five frames look for the target, and exactly one error may come of it.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nobody")));
}

}  // namespace
}  // namespace coilrun
