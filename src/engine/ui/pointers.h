#pragma once

#include "engine/ui/pointer_target.h"

namespace coilrun {

/// Turns touches and the mouse into the events of pointer targets.
class Pointers {
public:
    struct Hit {
        PointerTarget* target = nullptr;
        /// False when a canvas group above the target has switched it off.
        bool interactable = false;
    };

    /// Raised at every press, before its target hears of it, with that target or null.
    static inline Event<PointerTarget*> onAnyDown;

    /// What a press at that screen point would reach now.
    static Hit HitTest(Vec2 screenPoint);
    /// Delivers this frame's events to the targets of one scene.
    static void Dispatch(Scene& scene);
};

}  // namespace coilrun
