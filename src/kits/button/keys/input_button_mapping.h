#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace coilrun {

/// Answers for one physical input, and can repeat its press while it is held.
class InputButtonMapping : public Component {
public:
    bool repeat = false;
    /// In real seconds.
    float repeatDelay = 0.01f;

    /// Whether it went down, or repeated, in this frame.
    virtual bool GetButtonDown() const { return WentDown() || triggerRepeat; }
    virtual bool GetButton() const { return false; }
    virtual float GetAxisValue() const { return 0; }

protected:
    void Update() override;
    virtual bool WentDown() const { return false; }

private:
    /// Ahead of whoever asks, so that answers are of this frame.
    int OrderBand() const override { return -1; }
    void OnEnable() override { repeatRemainingTime = repeatDelay; }
    void OnDisable() override { triggerRepeat = false; }

    float repeatRemainingTime = 0;
    bool triggerRepeat = false;
};

/// A mapping for something that is either down or up.
class InputSwitchMapping : public InputButtonMapping {
public:
    bool GetButton() const override { return State().held; }

private:
    bool WentDown() const override { return State().freshlyDown; }
    virtual Switch State() const = 0;
};

/// A button named with `Input::Define`.
class InputButtonMapping_Button : public InputSwitchMapping {
public:
    std::string buttonName;

private:
    Switch State() const override { return Input::Named(buttonName); }
};

class InputButtonMapping_KeyCode : public InputSwitchMapping {
public:
    Key keyCode = Key::None;

private:
    Switch State() const override { return Input::Keyboard(keyCode); }
};

/// One direction of an axis named with `Input::Define`, read as a button.
class InputButtonMapping_Axis : public InputButtonMapping {
public:
    enum class EAxisDirection { Positive, Negative };

    struct ConcurentialAxis {
        std::string name;

        float GetAxisValue() const { return Input::Axis(name); }
    };

    std::string axisName;
    EAxisDirection axisDirection = EAxisDirection::Positive;
    float deadZone = 0;
    /// The axis reads 0 while one of these is pushed farther by more than the threshold.
    std::vector<ConcurentialAxis> concurentialAxes;
    float concurentialAxisTreshold = 0.1f;

    bool GetButton() const override;
    float GetAxisValue() const override;

private:
    void Update() override;
    bool WentDown() const override { return buttonDown; }
    bool IsOutdone(float value) const;

    bool buttonWasPressed = false;
    bool buttonDown = false;
};

}  // namespace coilrun
