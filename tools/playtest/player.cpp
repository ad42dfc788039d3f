/*
 * Runs the game in this process and plays it by sending input to the host and running frames.
 * RunFrame alone moves the clock, and touches, keys, text and waits all go through it. `runtime`
 * is set exactly while the game runs, and `finger` holds the last touched point while the finger
 * is down. Settings stored on the disk have to be written between Quit and Launch.
 */
#include "playtest/player.h"

#include "engine/storage/preferences.h"
#include "engine/ui/scroll_view.h"
#include "playtest/sight.h"
#include "scene/game_scene.h"
#include "sdk/consent.h"

namespace coilrun {

using Kind = InputEvent::Kind;

Player::Player() {
    host.dataFolder = folder.Path();
}

void Player::Launch() {
    if (runtime) throw std::runtime_error("the game is already running");
    // Emptied before the game starts, so that what the launch itself records is kept.
    events.clear();
    host.errors.clear();
    host.openedAddresses.clear();
    runtime.emplace(host);
    LaunchGame(
        {.records = records,
         .adsEnabled = adsEnabled,
         .onEventRecorded = {this, [this](const AnalyticsEvent& event) { events.push_back(event.name); }}});
    RunFrame();
}

void Player::Quit() {
    runtime.reset();
    // Forgotten without a touch event, as no game is left to receive one; the next launch begins
    // with the finger up.
    finger.reset();
}

void Player::Kill() {
    if (!runtime) throw std::runtime_error("the game is not running");
    namespace fs = std::filesystem;
    const TemporaryFolder lastFrame;
    // Taken before Quit, because ending the runtime can write to the store.
    fs::copy(host.dataFolder, lastFrame.Path(), fs::copy_options::recursive);
    Quit();
    // The folder itself stays. It has to be empty, since a copy without an overwrite option fails
    // on a file that exists, and files new since the snapshot would survive.
    for (const fs::directory_entry& entry : fs::directory_iterator(host.dataFolder)) fs::remove_all(entry);
    fs::copy(lastFrame.Path(), host.dataFolder, fs::copy_options::recursive);
}

void Player::Relaunch(std::uint64_t seed, bool ads, const PreferenceMap& saved) {
    Quit();
    host.seed = seed;
    // Comes before `saved`, so that an entry there with the same key has the last word.
    Store(std::string(Consent::key), 1);
    for (const auto& [key, value] : saved) Store(key, value);
    SetAdsEnabled(ads);
    Launch();
}

void Player::Store(const std::string& key, const PreferenceValue& value) {
    if (runtime) throw std::runtime_error("the game is running");
    PreferenceFile(host.dataFolder / Preferences::fileName).Write({{key, value}}, {key});
}

void Player::SetAdsEnabled(bool enabled) {
    adsEnabled = enabled;
    // A running game is told at once; otherwise the next launch passes the value on.
    if (runtime) TamriskSdk::SetAdsEnabled(enabled);
}

void Player::RunFrame(double seconds) {
    if (!runtime) throw std::runtime_error("the game is not running");
    host.Advance(seconds);
    runtime->Frame();
}

void Player::Wait(double seconds) {
    // Rounded to whole frames: 0.5 seconds runs 30, and less than half a frame runs none.
    for (int frames = RoundToInt(seconds / frameSeconds); frames > 0; --frames) RunFrame();
}

void Player::Down(Vec2 position) {
    if (finger) throw std::runtime_error("the finger is already down");
    Touch(Kind::TouchDown, position);
}

void Player::Move(Vec2 position) {
    if (!finger) throw std::runtime_error("the finger is not down");
    Touch(Kind::TouchMove, position);
}

void Player::Up() {
    if (!finger) throw std::runtime_error("the finger is not down");
    Touch(Kind::TouchUp, *finger);
}

void Player::Tap(std::string_view name) {
    if (!runtime) throw std::runtime_error("the game is not running");
    // Down would throw on a finger that is still down.
    if (finger) Up();
    const Ref<SceneObject> control = FindControl(name);
    if (control) ScrollTo(*control);
    // Sought only after the scroll, which moves the control.
    const std::optional<Vec2> point = control ? PointToPress(*control) : std::nullopt;
    if (!point) throw std::runtime_error(fmt::format("no press can reach {}", name));
    Down(*point);
    Up();
}

void Player::Type(std::string text) {
    host.Send({.kind = Kind::Text, .text = std::move(text)});
    RunFrame();
}

void Player::Press(Key key) {
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
        host.Send({.kind = kind, .key = key});
        RunFrame();
    }
}

void Player::Touch(Kind kind, Vec2 position) {
    if (!runtime) throw std::runtime_error("the game is not running");
    // `position` is a copy, so Up can pass `*finger` although this clears it.
    finger = kind == Kind::TouchUp ? std::nullopt : std::optional(position);
    host.Send({.kind = kind, .position = position});
    RunFrame();
}

void Player::ScrollTo(const SceneObject& control) {
    const auto* list = control.GetInParents<ScrollView>();
    if (!list) return;
    const Rect view = list->Object().Require<UIRect>().ScreenBounds();
    const auto bounds = [&] { return control.Require<UIRect>().ScreenBounds(); };
    // Positive when the control lies below the middle, and so also the way that the finger has to
    // drag, as y grows upwards.
    const auto distance = [&] { return view.Centre().y - bounds().Centre().y; };
    // Whole, or as near the middle as a stroke brings it when it is taller than the list.
    const auto seen = [&] {
        const Rect control = bounds();
        return control.height > view.height ? std::abs(distance()) < view.height * 0.1f
                                            : control.y >= view.y && control.Max().y <= view.Max().y;
    };
    if (seen()) return;
    // Less than half the height, so that a stroke from the middle ends inside the list. If 1000
    // pixels high, it allows 400 a stroke, and a small control 900 below the middle shows after
    // two: 900, 500, 100.
    const float reach = view.height * 0.4f;
    // The limit ends the loop when the list cannot bring the control into view; Tap then throws if
    // no press can reach it.
    for (int strokes = 0; strokes < 50 && !seen(); ++strokes) {
        Down(view.Centre());
        Move(view.Centre() + Vec2(0, std::clamp(distance(), -reach, reach)));
        // Held still before it lifts, so that the list does not glide on.
        Wait(0.3);
        Up();
    }
    Wait(0.5);
}

}  // namespace coilrun
