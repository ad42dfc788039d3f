#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coilrun {

/// A push or toggle button that knows nothing of fingers, keys or screens. Controllers drive it, and
/// listeners react to its events. A press ends in a release, with a click, or in a cancel, without one.
class Button : public Component {
public:
    enum class EButtonType { ClickButton, ToggleButton };

    struct HoldParameters {
        float holdDelay = 0.5f;
        float holdDuration = 0;
        bool held = false;

        /// Whether `onHold` has been raised for this press.
        bool IsHeld() const { return held; }
    };

    struct RepeatParameters {
        bool repeatButton = false;
        float firstRepeatButtonDelay = 0.25f;
        float repeatButtonPeriod = 0.05f;
        float pressedTimeRemainingBeforeNextRepeat = 0;
        /// True during a frame whose repeat has fired.
        bool repeating = false;
    };

    /// When a press cancels itself.
    struct CancelParameters {
        bool onHold = false;
        bool onDisable = false;
    };

    /// Raised last in every change; the flag tells whether it was a cancel.
    Event<Button&, bool> onStateChange;
    Event<> onEnable;
    /// Toggle buttons only.
    Event<bool> onToggle;
    Event<> onDown;
    Event<> onUp;
    /// Click buttons only; it comes before `onUp`.
    Event<> onClick;
    Event<> onHold;

    EButtonType buttonType = EButtonType::ClickButton;
    HoldParameters hold;
    RepeatParameters repeat;
    CancelParameters cancel;

    bool Pressed() const { return pressed; }
    /// Scaled seconds since the press.
    float PressedTime() const { return pressedTime; }
    bool IsToggle() const { return buttonType == EButtonType::ToggleButton; }

    /// Pushes a click button down, or flips a toggle button.
    void Press();
    /// Lets a click button up; a toggle button stays as it is.
    void Release();
    void Cancel();
    void Toggle() { Toggle(!pressed); }
    /// Raises the events of a press or a release, whatever the present state.
    void Toggle(bool down);

private:
    void OnEnable() override { onEnable.Raise(); }
    void Update() override;
    void OnDisable() override;

    void GoDown(bool repeated);
    void GoUp(bool canceled);
    void UpdateHold();
    void UpdateRepeat();

    bool pressed = false;
    float pressedTime = 0;
};

}  // namespace coilrun
