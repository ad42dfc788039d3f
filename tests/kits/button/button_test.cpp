/*
 * Drives a button through direct calls and compares the events it raises, in order, as one string
 * of words. Press, release and cancel are covered first, then toggling, holding, repeating and
 * disabling. The last test puts a hub in front of the button, so that several inputs act as one.
 */
#include "kits/button/button_fixture.h"
#include "kits/button/button_hub_controller.h"

namespace coilrun {
namespace {

class ButtonTest : public ButtonFixture {
protected:
    void NoteChanges() {
        button.onStateChange.Subscribe(
            this, [this](Button&, bool canceled) { Note(canceled ? "canceled" : "changed"); });
    }
};

TEST_F(ButtonTest, AReleaseClicksAndACancelDoesNot) {
    NoteChanges();
    // Neither call does anything on a button that is not pressed, and a second press adds nothing
    // either.
    button.Release();
    button.Cancel();
    button.Press();
    button.Press();
    button.Release();
    EXPECT_EQ(Events(), "down changed click up changed");
    button.Press();
    button.Cancel();
    EXPECT_EQ(Events(), "down changed up canceled");
}

TEST_F(ButtonTest, AToggleFlipsOnEachPressAndIgnoresReleases) {
    NoteChanges();
    button.buttonType = Button::EButtonType::ToggleButton;
    button.Press();
    button.Release();
    EXPECT_EQ(Events(), "down on changed");
    button.Press();
    EXPECT_EQ(Events(), "up off changed");
}

TEST_F(ButtonTest, AHoldIsRaisedOnceAndMayCancelThePressForGood) {
    button.Press();
    RunFor(0.45f);
    EXPECT_EQ(Events(), "down");
    RunFor(1);
    EXPECT_EQ(Events(), "hold");
    EXPECT_NEAR(button.PressedTime(), 1.45f, 0.02f);

    button.Cancel();
    button.cancel.onHold = true;
    // Hold and repeat are both due at once here. The hold cancels the press, so "up" comes before
    // "hold" and no repeat may follow.
    button.hold.holdDelay = 0;
    button.repeat = {.repeatButton = true, .firstRepeatButtonDelay = 0};
    button.Press();
    RunFor(1);
    EXPECT_EQ(Events(), "up down up hold");
}

TEST_F(ButtonTest, EveryFreshPressWaitsTheLongDelayBeforeRepeating) {
    button.repeat = {.repeatButton = true, .firstRepeatButtonDelay = 0.24f, .repeatButtonPeriod = 0.04f};
    for (int press = 0; press < 2; ++press) {
        button.Press();
        // The 0.24 seconds outlast these 14 frames; the next four have room for two repeats. Each
        // repeat is a click and a new press, and the cancel adds the final "up" without a click.
        RunFrames(14);
        EXPECT_EQ(Events(), "down");
        RunFrames(4);
        button.Cancel();
        EXPECT_EQ(Events(), "click up down click up down up");
    }
}

TEST_F(ButtonTest, DisablingCancelsOnlyWhenAskedTo) {
    Wake();
    for (const bool cancels : {false, true}) {
        button.cancel.onDisable = cancels;
        button.SetEnabled(true);
        button.Press();
        button.SetEnabled(false);
        EXPECT_EQ(button.Pressed(), !cancels);
    }
}

TEST_F(ButtonTest, AHubEndsTheWayItsLastInputEndedAndCatchesUpWhenEnabled) {
    auto& a = Make<Button>();
    auto& b = Make<Button>();
    auto& hub = Make<ButtonHubController>();
    hub.controlledButton = button;
    hub.inputButtons = {a, nullptr, b};
    Wake();

    a.Press();
    b.Press();
    // The other input still holds the button, so this release raises nothing. The last one ends in
    // a cancel, so there is no click.
    a.Release();
    EXPECT_EQ(Events(), "down");
    b.Cancel();
    EXPECT_EQ(Events(), "up");

    button.SetEnabled(false);
    a.Press();
    EXPECT_EQ(Events(), "");
    button.SetEnabled(true);
    a.Release();
    EXPECT_EQ(Events(), "down click up");
}

}  // namespace
}  // namespace coilrun
