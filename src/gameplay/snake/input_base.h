#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coilrun {

/// What steers a snake.
class Input_Base : public Component {
public:
    Event<> onDown;

    virtual bool Pressed() const = 0;
    /// The world x that the head makes for while pressed.
    virtual float HorizontalTarget() const = 0;
    /// Takes how far the head has drifted from where it was sent.
    virtual void SetRectification(float /*drift*/) {}

    void NotifyOnDown() { onDown.Raise(); }
};

}  // namespace coilrun
