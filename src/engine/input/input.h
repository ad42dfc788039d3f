#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/input_event.h"

namespace coilrun {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// A key or a mouse button in this frame.
struct Switch {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    /// It went down from being up, and not as the keyboard repeats a held key.
    bool freshlyDown = false;
};

/// The state of the input devices, fixed for the length of a frame. Positions are in screen pixels from the
/// bottom left. A press that is over within one frame is still seen held for one.
class Input {
public:
    /// A finger is listed from the frame it lands to the frame it lifts, both included.
    static std::span<const Touch> Touches();
    static bool MultiTouchEnabled();
    /// When off, fingers that land beside the first are ignored.
    static void SetMultiTouchEnabled(bool enabled);

    static Switch Mouse(MouseButton button);
    static Vec2 MousePosition();
    static float Wheel();
    /// Whether a finger or the left mouse button is down.
    static bool PrimaryHeld();

    static Switch Keyboard(Key key);
    /// The UTF-8 text typed in this frame.
    static const std::string& TypedText();
    /// Gives the keyboard to a text field, or takes it back.
    static void SetTextInput(bool on);
    /// Whether this frame's keys are meant for a text field, so that shortcuts must leave them alone.
    static bool Typing();

    /// Names a button or an axis. "Horizontal", "Vertical", "Submit" and "Cancel" are there from the start.
    static void Define(std::string name, std::vector<Key> positive, std::vector<Key> negative = {});
    /// A named input's positive keys as one switch. An unknown name is never pressed.
    static Switch Named(std::string_view name);
    /// From -1 to 1.
    static float Axis(std::string_view name);

    /// Takes in the host's events at the start of a frame.
    static void BeginFrame();
};

}  // namespace coilrun
