#pragma once

#include <optional>

#include "engine/input/input.h"

namespace coilrun {

/// The fingers as touch controllers see them.
class TouchUtility {
public:
    /// While set, controllers ignore fingers and see only mouse buttons.
    static bool DeactivateMultiTouch();
    static void SetDeactivateMultiTouch(bool value);

    static bool MultiTouchEnabled();
    static std::optional<Touch> TryGetTouchByFingerId(int fingerId);
};

}  // namespace coilrun
