#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace coilrun {

/// A finger or the mouse, in screen pixels.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    /// The movement since the last frame.
    Vec2 delta{};
};

/// Makes an object's `UIRect` catch presses; the topmost one gets them. Without handlers it shields what is
/// behind.
class PointerTarget final : public Component {
public:
    /// The object's one target, which is added when it has none.
    static PointerTarget& On(SceneObject& object) { return object.GetOrAdd<PointerTarget>(); }

    Event<const PointerEvent&> onEnter;
    Event<const PointerEvent&> onDown;
    /// Ends every press, also one that is cancelled or turns into a drag of something above.
    Event<const PointerEvent&> onUp;
    /// After `onUp`, when the pointer lifted over the target that it landed on.
    Event<const PointerEvent&> onClick;

    /// Drags and the wheel go to the nearest target, at or above the one under the pointer, that listens for
    /// them.
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onDragEnd;
    Event<float> onWheel;
};

}  // namespace coilrun
