/*
 * Checks that a SmoothFollow takes its target's height in the first frames and closes later gaps
 * gradually.
 */
#include "framework/camera/smooth_follow.h"

#include "support/engine_test.h"

namespace coilrun {
namespace {

using SmoothFollowTest = EngineTest;

TEST_F(SmoothFollowTest, JumpsToTheTargetWhenEnabledAndGlidesAfterThat) {
    auto& follower = Make<SmoothFollow>();
    follower.target = Create();
    follower.target->SetPosition({0, 100, 0});
    RunFrames();
    EXPECT_EQ(follower.Object().Position().y, 100);

    follower.target->SetPosition({0, 110, 0});
    RunFor(0.1f);
    // A tenth of a second covers about 2 of the 10 units.
    EXPECT_NEAR(follower.Object().Position().y, 102, 1);
    RunFor(2);
    EXPECT_NEAR(follower.Object().Position().y, 110, 0.01);
}

}  // namespace
}  // namespace coilrun
