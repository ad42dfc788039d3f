/*
 * Turns the host's queued events into device state that holds for a whole frame. Input::BeginFrame
 * drops the last frame's transitions, polls the host and applies events in order until one
 * refuses, because it would overwrite a transition that has not been seen yet. That event and
 * those behind it stay queued for the next frame. The getters read the shared `devices`, so
 * BeginFrame must run before they are asked anything in a frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/launch_state.h"
#include "engine/host/application.h"
#include "engine/host/host.h"
#include "engine/host/screen.h"

namespace coilrun {
namespace {

using Kind = InputEvent::Kind;

struct NamedInput {
    std::vector<Key> positive;
    std::vector<Key> negative;
};

struct Devices {
    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    std::array<Switch, static_cast<std::size_t>(MouseButton::Count)> mouse{};
    std::array<Switch, static_cast<std::size_t>(Key::Count)> keys{};
    Vec2 mousePosition{};
    float wheel = 0;
    std::string typed;
    bool textInput = false;
    bool typing = false;
    // While this is off, ApplyTouch drops a finger that lands beside a held one.
    bool multiTouch = true;
    std::map<std::string, NamedInput, std::less<>> named{
        {"Horizontal", {{Key::Right, Key{'d'}}, {Key::Left, Key{'a'}}}},
        {"Vertical", {{Key::Up, Key{'w'}}, {Key::Down, Key{'s'}}}},
        {"Submit", {{Key::Return, Key::Space}}},
        {"Cancel", {{Key::Escape}}},
    };
};

LaunchState<Devices> devices;

void ForgetLastFrame() {
    // Ended and canceled touches stay listed for the frame that reported them and go here, at the
    // start of the next.
    std::erase_if(devices->touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : devices->touches) touch.phase = TouchPhase::Stationary;
    // Only `held` survives into the new frame. A press whose release had to wait is therefore held
    // here, and the release can now be applied.
    for (Switch& button : devices->mouse) button = {.held = button.held};
    for (Switch& key : devices->keys) key = {.held = key.held};
    devices->wheel = 0;
    devices->typed.clear();
}

// The functions below answer false for an event that must wait, as it would hide another of the same frame.

bool Flip(Switch& state, bool down) {
    if (state.wentDown || state.wentUp) return false;
    // A key that repeats goes down again while it is held.
    state = {
        .held = down, .wentDown = down, .wentUp = state.held && !down, .freshlyDown = down && !state.held};
    return true;
}

bool ApplyTouch(const InputEvent& event, Vec2 position) {
    auto& touches = devices->touches;
    const auto touch = std::ranges::find(touches, event.finger, &Touch::fingerId);
    if (touch == touches.end()) {
        // A move or release of an unlisted finger, such as one whose landing was ignored, is used
        // up without effect.
        if (event.kind != Kind::TouchDown) return true;
        // Beside a held finger it is ignored; after one that has just lifted it is next.
        if (!devices->multiTouch && !touches.empty()) return std::ranges::any_of(touches, &Touch::IsDown);
        touches.push_back({event.finger, TouchPhase::Began, position});
        return true;
    }
    // A landing must be seen as Began for one frame, and a lifted finger's id can only land again
    // once its old entry is gone. Several moves in one frame merge, and a release may follow them
    // at once.
    if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;
    touch->phase = event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Moved;
    touch->position = position;
    return true;
}

bool ApplyMouse(const InputEvent& event, Vec2 position) {
    Switch& button = devices->mouse[static_cast<std::size_t>(event.button)];
    // A press is seen where it landed, not where the pointer has gone since.
    if (button.wentDown || button.wentUp) return false;
    devices->mousePosition = position;
    return event.kind == Kind::MouseMove || Flip(button, event.kind == Kind::MouseDown);
}

/// The releases will go to another window, so nothing may stay held.
void LoseFocus() {
    for (Touch& touch : devices->touches) touch.phase = TouchPhase::Canceled;
    // A switch pressed earlier in the same frame ends up with `wentUp` alone, since `held` was
    // already true and `wentDown` is reset.
    const auto letGo = [](Switch& state) { state = {.wentUp = state.held || state.wentUp}; };
    std::ranges::for_each(devices->mouse, letGo);
    std::ranges::for_each(devices->keys, letGo);
    Application::SetWindowFocus(false);
}

bool Apply(const InputEvent& event) {
    const Vec2 position = event.position * Screen::ResolutionScale();
    switch (event.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp: return ApplyTouch(event, position);
        case Kind::MouseDown:
        case Kind::MouseMove:
        case Kind::MouseUp: return ApplyMouse(event, position);
        case Kind::KeyDown:
        case Kind::KeyUp:
            return Flip(devices->keys[static_cast<std::size_t>(event.key)], event.kind == Kind::KeyDown);
        // Wheel turns and text add up over the frame, so these events have no reason to wait.
        case Kind::Wheel: devices->wheel += event.wheel; break;
        case Kind::Text: devices->typed += event.text; break;
        case Kind::FocusLost: LoseFocus(); break;
        case Kind::FocusGained: Application::SetWindowFocus(true); break;
        case Kind::Hidden: Application::onBackground.Raise(); break;
    }
    return true;
}

// Merges each flag on its own, so the result can be `held` and `wentUp` together when one key is
// released while another stays down.
Switch AnyOf(const std::vector<Key>& keys) {
    Switch any;
    for (const Key key : keys) {
        const Switch state = Input::Keyboard(key);
        any = {any.held || state.held, any.wentDown || state.wentDown, any.wentUp || state.wentUp,
               any.freshlyDown || state.freshlyDown};
    }
    return any;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return devices->touches;
}

bool Input::MultiTouchEnabled() {
    return devices->multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    devices->multiTouch = enabled;
}

Switch Input::Mouse(MouseButton button) {
    return button >= MouseButton::Left && button < MouseButton::Count
               ? devices->mouse[static_cast<std::size_t>(button)]
               : Switch{};
}

Vec2 Input::MousePosition() {
    return devices->mousePosition;
}

float Input::Wheel() {
    return devices->wheel;
}

bool Input::PrimaryHeld() {
    return Mouse(MouseButton::Left).held || std::ranges::any_of(devices->touches, &Touch::IsDown);
}

Switch Input::Keyboard(Key key) {
    return key > Key::None && key < Key::Count ? devices->keys[static_cast<std::size_t>(key)] : Switch{};
}

const std::string& Input::TypedText() {
    return devices->typed;
}

void Input::SetTextInput(bool on) {
    devices->textInput = on;
    Host::Current().SetTextInput(on);
}

bool Input::Typing() {
    return devices->typing;
}

void Input::Define(std::string name, std::vector<Key> positive, std::vector<Key> negative) {
    // Replaces both key lists if the name is already defined, the built-in ones included.
    devices->named[std::move(name)] = {std::move(positive), std::move(negative)};
}

Switch Input::Named(std::string_view name) {
    const auto input = devices->named.find(name);
    return input == devices->named.end() ? Switch{} : AnyOf(input->second.positive);
}

float Input::Axis(std::string_view name) {
    const auto input = devices->named.find(name);
    if (input == devices->named.end()) return 0;
    // Opposite keys cancel out: with Right and 'a' both held, "Horizontal" gives 1 - 1 = 0.
    return (AnyOf(input->second.positive).held ? 1.0f : 0.0f) -
           (AnyOf(input->second.negative).held ? 1.0f : 0.0f);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    // Copied once per frame, so a text field that calls SetTextInput halfway through does not
    // change what Typing answers until the next frame.
    devices->typing = devices->textInput;
    auto& queue = devices->queue;
    Host::Current().PollInput(queue);
    auto next = queue.begin();
    while (next != queue.end() && Apply(*next)) ++next;
    // The first refused event holds back everything behind it, which keeps the order across
    // devices. For key down, key up, mouse down in one poll, only the key down is applied now.
    queue.erase(queue.begin(), next);
}

}  // namespace coilrun
