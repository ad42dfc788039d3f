/*
 * Checks tweens by letting time run in steps and comparing the box's position with values worked
 * out by hand. Callbacks add letters to notes, so one string shows which of them ran and in what
 * order. Most paths use Slide(), whose linear ease keeps the sums simple.
 */
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween Slide(float end, float seconds) { return TweenLocalX(box, end, seconds).SetEase(Ease::Linear); }
    Callback<> Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    /// Checks x after each step of that many seconds.
    void ExpectPath(float step, std::initializer_list<float> path) {
        // The steps add up: a step of 0.5 with three values checks at 0.5, 1 and 1.5 s.
        for (const float x : path) {
            RunFor(step);
            EXPECT_NEAR(box.LocalPosition().x, x, 1e-3) << "at " << Time::Elapsed() << " s";
        }
    }

    SceneObject& box = Create();
    std::string notes;
};

TEST(EaseTest, FollowsTheStandardCurves) {
    // OutQuad at 0.5, for instance, gives 1 - 0.5 * 0.5 = 0.75. The Back curves leave the range
    // from 0 to 1, as -0.0877 and 1.1 show.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},     {Ease::OutSine, 0.5f, 0.7071f},
        {Ease::InOutSine, 0.25f, 0.1464f}, {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InBack, 0.5f, -0.0877f},    {Ease::OutBack, 0.58f, 1.1f},
        {Ease::OutBounce, 0.2f, 0.3025f},  {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::OutBounce, 0.95f, 0.9845f},
    };
    for (const auto& [ease, t, share] : cases)
        EXPECT_NEAR(Eased(ease, t), share, 1e-3) << static_cast<int>(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    const Tween tween = TweenLocalX(box, 10, 1).SetDelay(0.5f).OnComplete(Note('c')).OnKill(Note('k'));
    // Moved during the delay, so the tween must start from 2. Halfway it stands at 2 + 0.75 * 8 =
    // 8, as the default ease slows towards the end.
    box.SetLocalPosition({2, 0, 0});
    ExpectPath(0.5f, {2, 8, 10});
    EXPECT_EQ(notes, "ck");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsInEachKind) {
    Slide(4, 1).SetLoops(2);
    ExpectPath(0.75f, {3, 2, 4});
    Slide(0, 1).SetLoops(2, LoopKind::Yoyo);
    ExpectPath(0.75f, {1, 2, 4});
    // Each pass starts where the last one ended: from 4, at 4 a second, x is 4 + 4 * 2.25 = 13
    // after 2.25 s.
    Slide(4, 1).SetRelative().SetLoops(Tween::forever, LoopKind::Incremental);
    ExpectPath(0.75f, {7, 10, 13});
}

TEST_F(TweenTest, FromJumpsAtOnce) {
    // The box jumps to 8 before the delay is over and then returns to 0, where it was.
    Slide(8, 1).From().SetDelay(0.5f);
    EXPECT_EQ(box.LocalPosition().x, 8);
    ExpectPath(0.5f, {8, 4, 0});
    Slide(2, 1).From(6);
    ExpectPath(0.5f, {4, 2});
}

TEST_F(TweenTest, JumpsAndPunchesLandWhereTheyShould) {
    TweenLocalPosition(box, {4, 2, 0}, 1).Jump(Vec2(0, 3));
    PunchScale(box, 0.5f, 1, 2);
    RunFor(0.25f);
    EXPECT_NEAR(box.LocalScale().x, 1.5f, 1e-3);
    RunFor(0.25f);
    // Halfway, the rise to 2 has reached 1, and the jump adds its full height of 3.
    EXPECT_NEAR(box.LocalPosition().y, 4, 1e-3);
    RunFor(0.25f);
    EXPECT_NEAR(box.LocalScale().x, 0.75f, 1e-3);
    RunFor(0.25f);
    EXPECT_EQ(box.LocalPosition(), Vec3(4, 2, 0));
    EXPECT_EQ(box.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ASequenceRepeatsItsPartsAndCallsInOrder) {
    Tween::Sequence(box)
        .AppendCallback(Note('a'))
        .Append(Slide(4, 1))
        .Join(TweenScale(box, 2, 0.5f).OnComplete(Note('c')))
        .AppendInterval(0.5f)
        .Append(Slide(2, 0.5f))
        .AppendCallback(Note('d'))
        .Insert(0.1f, TweenAngle(box, 5, 0.1f).OnComplete(Note('b')))
        .SetLoops(2);
    // One pass lasts 2 s. At 2.4 s the second is 0.4 s old and has started from 0 again, so x is 4
    // * 0.4 = 1.6.
    ExpectPath(0.6f, {2.4f, 4, 2.8f, 1.6f, 4, 3.6f, 2});
    EXPECT_EQ(notes, "abcdabcd");
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
    Tween::Sequence(box).Append(Slide(4, 1)).Append(Slide(2, 1)).SetLoops(2, LoopKind::Yoyo);
    // The way back begins at 2 s: at 2.25 s x has risen from 2 to 2.5, and at 3 s it is at 4
    // again.
    ExpectPath(0.75f, {3, 3, 2.5f, 4, 1, 0});
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    TweenScale(box, 2, 1);
    Slide(4, 1).SetUnscaledTime();
    ExpectPath(0.5f, {2});
    EXPECT_EQ(box.LocalScale().x, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteSkipsToTheEnd) {
    const Tween killed = Slide(4, 1).OnComplete(Note('c')).OnKill(Note('k'));
    RunFor(0.5f);
    Tween::KillAll(box);
    ExpectPath(0.5f, {2});

    const Tween endless =
        Tween::Sequence(box).Append(Slide(9, 1)).AppendCallback(Note('e')).SetLoops(Tween::forever);
    // The old handle must not reach the tween that took over its memory.
    killed.Kill();
    RunFor(0.25f);
    // An endless sequence completes by going to the end of its current pass, where its callback
    // still runs.
    endless.Complete();
    ExpectPath(0.5f, {9});
    EXPECT_EQ(notes, "ke");
}

TEST_F(TweenTest, SurvivesCallbacksThatEndItOrItsTargets) {
    SceneObject& doomed = Create();
    const Tween orphan = TweenScale(doomed, 2, 1).OnKill(Note('x'));
    const Tween sequence = Tween::Sequence(box);
    sequence.AppendCallback([&] { doomed.DestroyNow(); })
        .Append(TweenAngle(doomed, 90, 0.2f).OnComplete(Note('y')))
        .AppendCallback([&] {
            // Ends the sequence from within its own callback, so 'z' is never noted. The slide of
            // no length then lands on 3.
            sequence.Kill();
            Slide(3, 0);
        })
        .AppendCallback(Note('z'));
    ExpectPath(0.5f, {3});
    EXPECT_FALSE(orphan.IsActive());
    // Destroying the target ends its tweens without a call to OnKill or OnComplete.
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AllocatesNothingOnceWarm) {
    const auto play = [this] {
        Tween::Sequence(box).Append(Slide(1, 0.1f)).Join(TweenScale(box, 2, 0.1f)).AppendCallback(Note('.'));
        RunFor(0.2f);
    };
    // The first run may allocate; only the second is counted.
    play();
    EXPECT_EQ(AllocationsDuring(play), 0U);
}

}  // namespace
}  // namespace coilrun
