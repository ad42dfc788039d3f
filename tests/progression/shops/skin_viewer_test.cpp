/*
 * Drives a three-part skin through a sway, a turn and a stop, reading the parts' local positions
 * and angles after each.
 */
#include "progression/shops/skin_viewer.h"

#include "support/engine_test.h"

namespace coilrun {
namespace {

using SkinViewerTest = EngineTest;

TEST_F(SkinViewerTest, TheHeadSwaysTheBodyTurnsAfterItAndStoppingStraightensBoth) {
    auto& viewer = Make<SkinViewer>();
    // The order matters: the first part is the head, the next the neck, the last the tail.
    for (const float y : {0.0f, -50.0f, -100.0f}) {
        viewer.skinParts.emplace_back(Make<Image>())->Object().SetLocalPosition({0, y, 0});
    }
    const SceneObject& head = viewer.Head().Object();
    const SceneObject& neck = viewer.Body().front()->Object();

    viewer.StartAnimation(999, 9);
    // Replaces the sway just started; otherwise the head would not be at 80 after half a second.
    viewer.StartAnimation(80, 0.5f);
    RunFor(0.5f);
    EXPECT_NEAR(head.LocalPosition().x, 80, 0.5f);

    viewer.MoveParts(15, 30);
    EXPECT_NEAR(neck.LocalPosition().x, 20, 0.5f);
    EXPECT_NEAR(viewer.Tail().Object().LocalPosition().x, 5, 0.5f);
    EXPECT_NEAR(neck.LocalAngle(), -30, 0.01f);
    EXPECT_NEAR(head.LocalAngle(), -30, 0.01f);

    RunFor(3);
    EXPECT_NEAR(head.LocalPosition().x, -80, 0.5f);
    viewer.StopAnimation();
    RunFrames(5);
    // Exact, since stopping resets the parts instead of easing them back.
    EXPECT_EQ(head.LocalPosition().x, 0);
    EXPECT_EQ(neck.LocalPosition(), Vec3(0, -50, 0));
    EXPECT_EQ(neck.LocalAngle(), 0);
}

}  // namespace
}  // namespace coilrun
