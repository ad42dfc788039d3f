/*
 * Throws random input at a running game until the host's clock has moved on by the time asked for.
 * Act rolls for one action at a time, and the actions move that clock by running frames through
 * the player. Each lifts the fingers that it put down, because the player refuses a second Down.
 */
#include "playtest/monkey.h"

#include "playtest/sight.h"

namespace coilrun {

using Kind = InputEvent::Kind;

void Monkey::Play(double seconds) {
    player.RunFrame();
    if (player.IsDown()) player.Up();
    // The last action is not cut short, so play can run a little over.
    for (const double end = player.host.SteadySeconds() + seconds; player.host.SteadySeconds() < end;) Act();
}

void Monkey::Act() {
    // From 0 to 99, so the gaps between the bounds below are percentages; the last 20 go to
    // waiting.
    const int roll = random.Range(0, 100);
    if (roll < 35) return TapControl();
    if (roll < 45) return TapAnywhere();
    if (roll < 65) return Drag();
    if (roll < 70) return UseTwoFingers();
    if (roll < 74) return UseKeyboard();
    if (roll < 77) return LoseFocus();
    // One long frame, as after a stall, where Wait would run many short ones.
    if (roll < 80) return player.RunFrame(random.Range(0.05f, 2.0f));
    player.Wait(random.Range(0.0f, 3.5f));
}

Vec2 Monkey::AnyPoint() {
    // Drawn in its own statement, as the order of two draws among a call's arguments is left to
    // the compiler and one seed could then give different points.
    const float x = random.Value();
    return Vec2(x, random.Value()) * Vec2(player.host.display.size);
}

void Monkey::TapControl() {
    const std::vector<SceneObject*> controls = ReachableControls();
    const auto point = controls.empty()
                           ? std::nullopt
                           : PointToPress(*controls[random.Range(0, static_cast<int>(controls.size()))]);
    player.Down(point ? *point : AnyPoint());
    player.Up();
}

void Monkey::TapAnywhere() {
    player.Down(AnyPoint());
    player.Wait(random.Range(0.0f, 0.2f));
    player.Up();
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const int frames = random.Range(2, 90);
    player.Down(from);
    for (int frame = 1; frame <= frames; ++frame)
        player.Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    player.Up();
}

void Monkey::UseTwoFingers() {
    // Often on a control, so that two of them are clicked in one frame.
    const std::vector<SceneObject*> controls = ReachableControls();
    const auto pick = [&] {
        // One past the last index stands for no control: with three controls, one pick in four
        // lands anywhere.
        const int index = random.Range(0, static_cast<int>(controls.size()) + 1);
        const auto point = index < std::ssize(controls) ? PointToPress(*controls[index]) : std::nullopt;
        return point ? *point : AnyPoint();
    };
    const Vec2 first = pick();
    const Vec2 second = pick();
    // Sent without running a frame, so that it reaches the game together with the first finger's
    // press in Down; the releases pair up likewise.
    player.host.Send({.kind = Kind::TouchDown, .position = second, .finger = 1});
    player.Down(first);
    player.Wait(random.Range(0.0f, 0.3f));
    player.host.Send({.kind = Kind::TouchUp, .position = second, .finger = 1});
    player.Up();
}

void Monkey::UseKeyboard() {
    constexpr std::array keys{Key::Escape, Key::Return, Key::Backspace, Key::F1};
    constexpr std::array texts{"a", "Zoë 蛇", "<b><size=900>", "{}%s\n", "\xff\xfe"};
    if (random.Chance(0.5f)) return player.Press(keys[random.Range(0, keys.size())]);
    player.Type(texts[random.Range(0, texts.size())]);
}

void Monkey::LoseFocus() {
    player.Down(AnyPoint());
    player.host.Send({.kind = Kind::FocusLost});
    player.Wait(random.Range(0.02f, 1.0f));
    player.host.Send({.kind = Kind::FocusGained});
    player.Up();
}

}  // namespace coilrun
