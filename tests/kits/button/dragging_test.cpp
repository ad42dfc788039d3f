/*
 * Drags an object with simulated touches and checks where it ends up in the world. Touches reach a
 * controller, which recognizes swipes; the handle turns a swipe into a drag and the mover applies
 * it to the object.
 */
#include "kits/button/dragging.h"

#include "kits/button/button_fixture.h"
#include "support/near.h"

namespace coilrun {
namespace {

/// One world unit is 192 pixels.
class DraggingTest : public ButtonFixture {
protected:
    DraggingTest() {
        handle.button = button;
        handle.touchButtonController = controller;
        piece.SetPosition(home);
        auto& mover = piece.Add<DraggingMover>();
        mover.draggingHandle = handle;
        mover.transformToDrag = piece;
    }

    static constexpr Vec3 home{1, 1, 3};
    TouchButtonController& controller = ControllerOf(button);
    DraggingHandle& handle = Make<DraggingHandle>();
    SceneObject& piece = Create();
};

TEST_F(DraggingTest, TheObjectFollowsASwipeUntilTheFingerLifts) {
    TouchDown({100, 100});
    // Four pixels are too few for a swipe. Once it is one, the whole path from 100 to 292 counts,
    // 192 pixels or one unit.
    TouchMove({104, 100});
    EXPECT_EQ(piece.Position(), home);
    TouchMove({292, 100});
    EXPECT_THAT(piece.Position(), Near(Vec3(2, 1, 3)));

    // Back at the start it is no longer a swipe, but still a drag.
    TouchMove({100, 100});
    EXPECT_THAT(piece.Position(), Near(home));
    TouchMove({100, 484});
    TouchUp({100, 484});
    EXPECT_FALSE(handle.IsDragging());
    // A new touch elsewhere must not pull along the piece that was dropped.
    TouchDown({500, 500});
    EXPECT_THAT(piece.Position(), Near(Vec3(1, 3, 3)));
}

TEST_F(DraggingTest, AForcedStartNeedsNoMovement) {
    const float minDistance = controller.swipe.minDistance;
    TouchDown({100, 100});
    handle.ForceDraggingStart();
    EXPECT_TRUE(handle.IsDragging());
    // The threshold that it waived to start is the controller's again.
    EXPECT_EQ(controller.swipe.minDistance, minDistance);
}

TEST_F(DraggingTest, OnlyAFingerThatIsDownCanBeGivenTheDrag) {
    controller.touchZonesExcluded = {nullptr};
    TouchDown({100, 100}, 4);
    // Finger 3 is not on the screen, so the drag is refused; finger 4 then carries the piece up by
    // one unit.
    handle.GiveToTouch(3);
    EXPECT_FALSE(handle.IsDragging());
    handle.GiveToTouch(4);
    TouchMove({100, 292}, 4);
    EXPECT_THAT(piece.Position(), Near(Vec3(1, 2, 3)));
}

}  // namespace
}  // namespace coilrun
