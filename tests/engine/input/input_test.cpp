/*
 * Checks how raw host events become the state that a game reads once a frame. Events are sent to
 * the host, a frame is run, and Input is then asked for touches, buttons, keys and axes. Events
 * that arrive together may be spread over several frames so that a short press is not lost.
 */
#include "engine/input/input.h"

#include "engine/host/application.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using InputTest = EngineTest;
using Kind = InputEvent::Kind;

TEST_F(InputTest, ATapWithinOneFrameIsSeenToLandAndThenToLift) {
    host.Send({.kind = Kind::TouchDown, .position = {10, 10}});
    host.Send({.kind = Kind::TouchMove, .position = {15, 10}});
    host.Send({.kind = Kind::TouchUp, .position = {20, 10}});
    // The landing shows its own position, 10, and the lift shows 20 a frame later; the move to 15
    // gets no frame of its own.
    for (const auto& [phase, x] : {std::pair{TouchPhase::Began, 10.0f}, {TouchPhase::Ended, 20.0f}}) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1U);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].position.x, x);
    }
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ADoubleClickWithinOneFrameLosesNeitherClick) {
    for (const Kind kind : {Kind::MouseDown, Kind::MouseUp, Kind::MouseDown, Kind::MouseUp}) {
        host.Send({.kind = kind});
    }
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        const Switch button = Input::Mouse(MouseButton::Left);
        // One letter a frame: v for a press, ^ for a release and a dot for neither. Four events in
        // one frame thus need four frames to be seen.
        seen += button.wentDown && button.held ? 'v' : button.wentUp ? '^' : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    host.Send({.kind = Kind::MouseDown});
    host.Send({.kind = Kind::KeyDown, .key = Key::Left});
    TouchDown({10, 10});
    EXPECT_EQ(Input::Axis("Horizontal"), -1);

    host.Send({.kind = Kind::FocusLost});
    RunFrames();
    EXPECT_FALSE(Application::HasFocus());
    EXPECT_FALSE(Input::PrimaryHeld());
    // The touch stays listed for this frame, so that its user can learn that it was canceled.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::Keyboard(Key::Left).wentUp);

    // The real releases may still arrive, and must not count twice.
    host.Send({.kind = Kind::MouseUp});
    TouchUp({10, 10});
    EXPECT_FALSE(Input::Mouse(MouseButton::Left).wentUp);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, WithoutMultiTouchOnlyAFingerBesideAnotherIsIgnored) {
    Input::SetMultiTouchEnabled(false);
    TouchDown({10, 10}, 1);
    TouchDown({20, 20}, 2);
    EXPECT_EQ(Input::Touches().size(), 1U);

    host.Send({.kind = Kind::TouchUp, .finger = 1});
    // Finger 2 was ignored when it landed and has not lifted, yet it neither takes the place of
    // finger 1 nor blocks finger 3.
    TouchDown({30, 30}, 3);
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].fingerId, 3);
}

}  // namespace
}  // namespace coilrun
