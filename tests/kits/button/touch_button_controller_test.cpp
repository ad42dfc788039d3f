/*
 * Drives touch controllers with simulated fingers and mouse events and checks which of them takes
 * a finger, for how long, and whether the touch ends in a click. The fixture's button is worked by
 * one controller whose zone is the 500 pixel square at the screen's origin. Reading the events
 * also empties them, so each check covers only what happened since the one before. Tests about
 * competing controllers add a scheduler or a usage manager first, since without a manager several
 * controllers can hold the same finger.
 */
#include "engine/host/application.h"
#include "kits/button/button_fixture.h"
#include "kits/button/touch_controller_scheduler.h"
#include "kits/button/touch_layer.h"
#include "kits/button/touch_usage_manager.h"
#include "kits/button/touch_utility.h"
#include "kits/button/zones/screen_rectangle_zone.h"
#include "support/allocations.h"

namespace coilrun {
namespace {

using StartMode = TouchButtonController::ETouchStartMode;
using UsageMode = TouchButtonController::ETouchUsageMode;
using EndMode = TouchButtonController::ETouchEndMode;
using CancelMode = TouchButtonController::ETouchCancelationMode;

// The first two points lie in the controller's zone, 200 pixels apart, and the third lies outside
// it.
constexpr Vec2 inside{100, 100};
constexpr Vec2 alsoInside{300, 100};
constexpr Vec2 outside{900, 100};

class TouchControllerTest : public ButtonFixture {
protected:
    TouchControllerTest() { controller.touchZones = {Zone({0, 0, 500, 500})}; }

    static TouchZoneBase& Zone(Rect pixels) {
        auto& zone = Make<TouchZone_ScreenRectangle>();
        zone.screenRectangle.rectangle = pixels;
        return zone;
    }

    // Has no zones, which means it accepts a finger anywhere on the screen, and it leaves the
    // finger to others as well.
    static TouchButtonController& Sharing(int sortingOrder) {
        auto& other = Make<TouchButtonController>();
        other.touchUsageMode = UsageMode::DontUseTouchExclusively;
        other.SetTouchSortingOrder(sortingOrder);
        return other;
    }

    TouchButtonController& controller = ControllerOf(button);
};

TEST_F(TouchControllerTest, FollowsAFingerAndKeepsItsPositionsAfterwards) {
    TouchDown(inside, 3);
    EXPECT_EQ(Events(), "down");
    TouchMove(alsoInside, 3);
    // Lifting outside still clicks, because the position of the lift itself is not taken over: the
    // last known one stays the move to alsoInside. Finger and positions remain readable after the
    // touch has ended.
    TouchUp(outside, 3);
    EXPECT_EQ(Events(), "click up");
    EXPECT_EQ(controller.CurrentTouchIndex(), 3);
    EXPECT_EQ(controller.StartTouchPosition(), inside);
    EXPECT_EQ(controller.CurrentTouchPosition(), alsoInside);
}

TEST_F(TouchControllerTest, EndAndCancelModesDecideTheOutcome) {
    struct Case {
        EndMode end;
        CancelMode cancel;
        Vec2 movedTo;
        const char* whileDown;
        const char* whenLifted;
    };
    const Vec2 nudged = inside + Vec2(4, 0);
    // The offset (3, 4) is 5 pixels long and counts as a swipe, while the 4 pixels above do not.
    // The distance is therefore measured in a straight line, not along one axis.
    const Vec2 swiped = inside + Vec2(3, 4);
    // The first text is what has happened while the finger is still down, the second what lifting
    // it adds. An empty second text means that the touch was already over by then, and "up"
    // without "click" is a touch that ended without success.
    for (const Case& c : std::initializer_list<Case>{
             {EndMode::EndOnRelease, CancelMode::CancelWhenReleaseOutOfZone, outside, "down", "up"},
             {EndMode::EndOnRelease, CancelMode::NeverCancel, outside, "down", "click up"},
             {EndMode::EndOnRelease, CancelMode::CancelWhenCursorOutOfZone, outside, "down up", ""},
             {EndMode::EndOnRelease, CancelMode::CancelWhenSwiped, swiped, "down up", ""},
             {EndMode::EndOnSwipe, CancelMode::NeverCancel, swiped, "down click up", ""},
             {EndMode::EndOnSwipe, CancelMode::NeverCancel, nudged, "down", "up"},
             {EndMode::EndOnSwipeOrOnRelease, CancelMode::NeverCancel, swiped, "down click up", ""},
             {EndMode::EndOnSwipeOrOnRelease, CancelMode::NeverCancel, nudged, "down", "click up"},
             {EndMode::EndOnHold, CancelMode::NeverCancel, swiped, "down", "up"}}) {
        SCOPED_TRACE(fmt::format("end {}, cancel {}", static_cast<int>(c.end), static_cast<int>(c.cancel)));
        controller.touchEndMode = c.end;
        controller.touchCancelationMode = c.cancel;
        TouchDown(inside);
        TouchMove(c.movedTo);
        RunFrames();
        EXPECT_EQ(Events(), c.whileDown);
        TouchUp(c.movedTo);
        EXPECT_EQ(Events(), c.whenLifted);
        // The swipe must not outlive its touch, or the next case would start as a swipe.
        EXPECT_FALSE(controller.IsSwiping());
    }
}

TEST_F(TouchControllerTest, EndOnHoldClicksWhileTheFingerIsStillDown) {
    controller.touchEndMode = EndMode::EndOnHold;
    controller.hold.minimumHoldDuration = 0.3f;
    TouchDown(inside);
    // At 0.25 s the hold of 0.3 s is not yet complete. The next 0.1 s completes it, and the click
    // comes without any lift.
    RunFor(0.25f);
    EXPECT_EQ(Events(), "down");
    RunFor(0.1f);
    EXPECT_EQ(Events(), "click up");
}

TEST_F(TouchControllerTest, IgnoresFingersOutsideItsZonesOrInAnExcludedOne) {
    // Covers x from 250 to 350, and so alsoInside, which the main zone accepts. An exclusion wins
    // over a zone that contains the finger.
    controller.touchZonesExcluded = {Zone({250, 0, 100, 500})};
    Tap(outside);
    Tap(alsoInside);
    // With a null entry as the only exclusion, a tap that the main zone accepts is ignored as
    // well.
    controller.touchZonesExcluded = {nullptr};
    Tap(inside);
    EXPECT_EQ(Events(), "");
}

TEST_F(TouchControllerTest, StartModeDecidesWhenAFingerAlreadyDownIsTaken) {
    struct Case {
        StartMode mode;
        bool atFirst;
        bool whenEnabledAgain;
    };
    // Put down before the controllers below exist, and outside the zone of the fixture's own
    // controller, which therefore stays out of it.
    TouchDown(outside);
    RunFrames();
    for (const Case& c : {Case{StartMode::MustTap, false, false}, Case{StartMode::DontNeedToTap, true, true},
                          Case{StartMode::MustTapButDontNeedToOnEnable, true, true},
                          Case{StartMode::MustTapButDontNeedToOnStart, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto& late = Make<TouchButtonController>();
        late.touchStartMode = c.mode;
        // Switching off and on without a frame between makes the first round the start. The second
        // round below is a mere enabling, and that is what tells the last two modes apart.
        late.SetEnabled(false);
        late.SetEnabled(true);
        RunFrames();
        EXPECT_EQ(late.IsTouched(), c.atFirst);
        late.SetEnabled(false);
        late.SetEnabled(true);
        RunFrames();
        EXPECT_EQ(late.IsTouched(), c.whenEnabledAgain);
    }
}

TEST_F(TouchControllerTest, ADoubleClickMustBeQuick) {
    controller.clickCountRules.numberOfClickNeeded = 2;
    Tap(inside);
    // The pause is too long for a double click, so the second tap counts as the first of a new
    // pair and the third completes it. The button hears nothing until then.
    RunFor(0.2f);
    Tap(inside);
    EXPECT_EQ(Events(), "");
    Tap(inside);
    EXPECT_EQ(Events(), "down click up");
}

TEST_F(TouchControllerTest, MovesToAnotherFingerWithoutLettingGo) {
    TouchDown(inside, 0);
    TouchDown(alsoInside, 1);
    // A second finger is still in the zone, so the controller goes over to it without an "up" and
    // takes that finger's position as the new start.
    TouchUp(inside, 0);
    EXPECT_EQ(Events(), "down");
    EXPECT_EQ(controller.StartTouchPosition(), alsoInside);

    controller.touchTransfertMode = TouchButtonController::ETouchTransfertMode::DontTransfertTouch;
    TouchDown(inside, 0);
    // With transfer switched off, lifting the finger in use ends the touch although another one is
    // down inside the zone.
    TouchUp(alsoInside, 1);
    EXPECT_EQ(Events(), "click up");
}

TEST_F(TouchControllerTest, WithoutMultiTouchOnlyListedMouseButtonsCount) {
    TouchUtility::SetDeactivateMultiTouch(true);
    Tap(inside);
    Send({.kind = InputEvent::Kind::MouseDown, .position = inside, .button = MouseButton::Right});
    EXPECT_EQ(Events(), "");
    // Leaves the mouse button at the event's default, which the controller accepts, unlike a touch
    // or the right button above.
    Send({.kind = InputEvent::Kind::MouseDown, .position = inside});
    Send({.kind = InputEvent::Kind::MouseMove, .position = alsoInside});
    EXPECT_EQ(controller.TouchDistanceFromStart(), 200);
    Send({.kind = InputEvent::Kind::MouseUp, .position = alsoInside});
    EXPECT_EQ(Events(), "down click up");
}

TEST_F(TouchControllerTest, ADisabledButtonCancelsTheTouch) {
    TouchDown(inside);
    // Ends the touch at once and without a click. Neither the lift nor the later tap adds
    // anything.
    button.SetEnabled(false);
    TouchUp(inside);
    Tap(inside);
    EXPECT_EQ(Events(), "down up");
}

TEST_F(TouchControllerTest, LetsGoAfterASuspensionEvenIfAnotherFingerHasItsId) {
    TouchDown(inside);
    Application::Suspend();
    // The lift and the new finger both arrive during the suspension and share one id, so the id
    // alone cannot tell the controller that its finger has gone. It must end the old touch at the
    // old position and leave the new finger alone until that has been lifted and put down again.
    TouchUp(inside);
    TouchDown(alsoInside);
    Application::Resume();
    RunFrames(2);
    EXPECT_EQ(Events(), "down click up");
    EXPECT_EQ(controller.CurrentTouchPosition(), inside);

    TouchUp(alsoInside);
    TouchDown(inside);
    RunFrames();
    EXPECT_EQ(Events(), "down");
}

TEST_F(TouchControllerTest, TheForemostControllerGetsAnExclusiveFinger) {
    Make<TouchControllerScheduler>();
    Make<TouchUsageManager>();
    auto& other = Make<TouchButtonController>();
    const auto winner = [&] {
        TouchDown(inside);
        // Exactly one of the two must hold the finger. Both or neither fails here.
        EXPECT_NE(controller.IsTouched(), other.IsTouched());
        const auto* touched = other.IsTouched() ? &other : &controller;
        TouchUp(inside);
        return touched;
    };
    other.SetTouchSortingOrder(5);
    EXPECT_EQ(winner(), &other);
    controller.SetTouchSortingOrder(10);
    EXPECT_EQ(winner(), &controller);
    // The layer outranks the order within it: other wins with 5 against 10 once its layer lies on
    // top.
    TouchLayer::AddLayerOnTop("Menu");
    other.SetTouchSortingLayerName("Menu");
    EXPECT_EQ(winner(), &other);

    // From here on the controller has no rival. Destroying other while a finger is down must leave
    // nothing behind that stops the next touch, and the reference must not be used afterwards.
    other.SetEnabled(false);
    TouchDown(inside);
    other.DestroyNow();
    TouchUp(inside);
    TouchDown(inside);
    EXPECT_TRUE(controller.IsTouched());
}

TEST_F(TouchControllerTest, LayerIdsFollowTheirPlaces) {
    // Adding "A" again moves it to the top instead of listing it twice, which gives B, C, A.
    // Without B, C has id 0 and A has id 1, and id 2 no longer exists.
    for (const char* name : {"A", "B", "C", "A"}) TouchLayer::AddLayerOnTop(name);
    TouchLayer::RemoveLayer("B");
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("A"), 1);
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("B"), -1);
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(2), "");
    controller.SetTouchSortingLayerID(0);
    EXPECT_EQ(controller.TouchSortingLayerName(), "C");
}

TEST_F(TouchControllerTest, ASuccessCancelsOnlySharersWithAGreaterOrder) {
    Make<TouchUsageManager>();
    controller.touchUsageMode = UsageMode::CancelOtherTouchOnRelease;
    // Ends the touch by a swipe, so the success comes while the finger is still down and the
    // sharers could go on using it.
    controller.touchEndMode = EndMode::EndOnSwipe;
    const std::array sharers{&Sharing(1), &Sharing(2), &Sharing(0)};
    TouchDown(inside);
    TouchMove(alsoInside);
    RunFrames();
    // The sharers of order 1 and 2 lose the finger. The one of order 0 comes last in the array and
    // keeps it.
    EXPECT_FALSE(sharers[0]->IsTouched());
    EXPECT_FALSE(sharers[1]->IsTouched());
    EXPECT_TRUE(sharers[2]->IsTouched());
}

TEST_F(TouchControllerTest, AForcedStartTakesTheFingerFromItsUser) {
    Make<TouchUsageManager>();
    auto& other = Make<TouchButtonController>();
    // Outside the controller's zone, but other has no zones and takes it.
    TouchDown(outside, 2);
    // Finger 1 is not on the screen, so forcing it does nothing. Finger 2 is taken even though it
    // lies outside the zone, and with true it counts as swiping before it has moved.
    controller.ForceStartTouch(1, true);
    EXPECT_FALSE(controller.IsTouched());
    controller.ForceStartTouch(2, true);
    EXPECT_EQ(Events(), "down");
    EXPECT_TRUE(controller.IsSwiping());
    EXPECT_FALSE(other.IsTouched());
}

TEST_F(TouchControllerTest, TouchingAllocatesNothingOnceWarm) {
    Make<TouchControllerScheduler>();
    Make<TouchUsageManager>();
    // A button of its own keeps the fixture's recording of events, which builds text, out of the
    // count.
    controller.controlledButton = Make<Button>();
    controller.touchUsageMode = UsageMode::CancelOtherTouchOnRelease;
    Make<TouchButtonController>();
    const auto stroke = [&](int finger) {
        TouchDown(inside, finger);
        TouchMove(alsoInside, finger);
        RunFrames(3);
        TouchUp(alsoInside, finger);
        RunFrames();
    };
    stroke(0);
    // Uses another finger than the warming stroke, so a new finger id must not cost an allocation
    // either.
    EXPECT_EQ(AllocationsDuring([&] { stroke(7); }), 0U);
}

}  // namespace
}  // namespace coilrun
