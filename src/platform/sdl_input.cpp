/*
 * Turns one SDL event into at most one input event for the game, holding no state between calls.
 * The event's type picks the translation, and fingers, buttons and keys each have a helper that
 * fills in the fields they need. Positions go through the caller's viewport, so it must be
 * measured afresh after a resize and before the event is translated, as `SdlHost::Take` does.
 */
#include "platform/sdl_input.h"

namespace coilrun {
namespace {

using Kind = InputEvent::Kind;

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_F1: return Key::F1;
        // Printable keys have their character as keycode, so the A key passes as 97. SDL gives
        // keys without a character, such as F2, codes far above 127, and they become `None`.
        default: return code > 0 && code < 128 ? Key{code} : Key::None;
    }
}

// SDL gives a finger's place as shares of the window. In a window of 1600 by 900 pixels the
// viewport is 675 wide with its corner at 462, so a touch at (0.5, 0.5) lands on (338, 450). Left
// of the viewport x is negative.
InputEvent OfFinger(Kind kind, const SDL_TouchFingerEvent& touch, const Viewport& viewport) {
    // Ids that differ only in their top bits do not meet on one screen; negative ones are kept for the mouse.
    const auto finger = static_cast<int>(touch.fingerId & 0x7FFFFFFF);
    return {.kind = kind, .position = viewport.FromShare({touch.x, touch.y}), .finger = finger};
}

std::optional<InputEvent> OfButton(Kind kind, const SDL_MouseButtonEvent& mouse, const Viewport& viewport) {
    // A touch already arrives as finger events, so its mouse copy would count twice. Side buttons
    // number above the right one and are dropped, which leaves only the middle button for the last
    // case below.
    if (mouse.which == SDL_TOUCH_MOUSEID || mouse.button > SDL_BUTTON_RIGHT) return std::nullopt;
    const MouseButton button = mouse.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : mouse.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    return InputEvent{.kind = kind, .position = viewport.FromPoints({mouse.x, mouse.y}), .button = button};
}

std::optional<InputEvent> OfKey(Kind kind, const SDL_KeyboardEvent& keyboard) {
    const Key key = KeyOf(keyboard.keysym.sym);
    // Only deleting text wants the keyboard's own repeat.
    if (key == Key::None || (keyboard.repeat && key != Key::Backspace)) return std::nullopt;
    return InputEvent{.kind = kind, .key = key};
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const Viewport& viewport) {
    switch (event.type) {
        case SDL_FINGERDOWN: return OfFinger(Kind::TouchDown, event.tfinger, viewport);
        case SDL_FINGERMOTION: return OfFinger(Kind::TouchMove, event.tfinger, viewport);
        case SDL_FINGERUP: return OfFinger(Kind::TouchUp, event.tfinger, viewport);
        case SDL_MOUSEBUTTONDOWN: return OfButton(Kind::MouseDown, event.button, viewport);
        case SDL_MOUSEBUTTONUP: return OfButton(Kind::MouseUp, event.button, viewport);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            return InputEvent{.kind = Kind::MouseMove,
                              .position = viewport.FromPoints({event.motion.x, event.motion.y})};
        case SDL_MOUSEWHEEL: return InputEvent{.kind = Kind::Wheel, .wheel = event.wheel.preciseY};
        case SDL_KEYDOWN: return OfKey(Kind::KeyDown, event.key);
        case SDL_KEYUP: return OfKey(Kind::KeyUp, event.key);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{.kind = Kind::FocusLost};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                return InputEvent{.kind = Kind::FocusGained};
            // While this event waits to be polled, `SdlHost::AwaitFrame` does not go to sleep, so
            // the game gets a frame to react.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN)
                return InputEvent{.kind = Kind::Hidden};
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace coilrun
