/*
 * Polls an input once a frame, keeping a countdown for repeats and, for an axis, the last pressed
 * state, from which a fresh press is told.
 */
#include "kits/button/keys/input_button_mapping.h"

#include <algorithm>

#include "engine/core/time.h"

namespace coilrun {

void InputButtonMapping::Update() {
    triggerRepeat = false;
    if (!repeat) return;
    if (GetButton()) {
        // With a delay of 0.5 and frames of 0.2 seconds, the third held frame fires and the full
        // delay starts over; the overshoot is dropped.
        repeatRemainingTime -= Time::RealDelta();
        if (repeatRemainingTime > 0) return;
        triggerRepeat = true;
    }
    repeatRemainingTime = repeatDelay;
}

bool InputButtonMapping_Axis::GetButton() const {
    const float value = Input::Axis(axisName);
    const float pushed = axisDirection == EAxisDirection::Positive ? value : -value;
    return pushed > deadZone && !IsOutdone(value);
}

float InputButtonMapping_Axis::GetAxisValue() const {
    const float value = Input::Axis(axisName);
    return IsOutdone(value) ? 0 : value;
}

void InputButtonMapping_Axis::Update() {
    InputButtonMapping::Update();
    const bool pressed = GetButton();
    buttonDown = pressed && !buttonWasPressed;
    buttonWasPressed = pressed;
}

bool InputButtonMapping_Axis::IsOutdone(float value) const {
    return std::ranges::any_of(concurentialAxes, [&](const ConcurentialAxis& other) {
        // With a threshold of 0.1, 0.65 outdoes 0.5 but 0.55 doesn't, so two axes pushed about
        // equally both count.
        return std::abs(other.GetAxisValue()) - std::abs(value) > concurentialAxisTreshold;
    });
}

}  // namespace coilrun
