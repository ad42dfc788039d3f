#pragma once

#include <string>

#include "engine/core/math.h"

namespace coilrun {

/// A printable key is its lower-case ASCII code, as in `Key{'a'}`.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Left = 128,
    Right,
    Up,
    Down,
    Shift,
    Control,
    F1,
    Count
};

enum class MouseButton { Left, Right, Middle, Count };

/// One thing that the user did. Positions are in display pixels from the bottom left.
struct InputEvent {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        MouseDown,
        MouseMove,
        MouseUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        FocusLost,
        FocusGained,
        /// The window was hidden or minimised.
        Hidden
    };

    Kind kind{};
    Vec2 position{};
    int finger = 0;
    MouseButton button = MouseButton::Left;
    /// Notches turned away from the user.
    float wheel = 0;
    Key key = Key::None;
    std::string text;
};

}  // namespace coilrun
