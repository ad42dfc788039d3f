/*
 * Runs an app on a headless host for the engine's tests, frame by frame. Touches, keys and time go
 * in through the host, and its log is read back. The data folder belongs to the fixture and not to
 * the runtime, so what an app stored is there for the next one.
 */
#include "support/engine_test.h"

#include <fstream>

namespace coilrun {

EngineTest::EngineTest() {
    // Set first, because the runtime starts up on this host.
    host.dataFolder = folder.Path();
    runtime.emplace(host);
}

EngineTest::~EngineTest() {
    // A derived fixture's members are gone already, so its handlers must not see the scene end.
    Retire();
    // Ended before the check below, so errors logged while the app shuts down count too.
    runtime.reset();
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    // Wakes the scene on the first run after a launch only; `Relaunch` resets the flag.
    if (!std::exchange(woken, true)) Wake();
    for (int frame = 0; frame < count; ++frame) {
        host.Advance(1.0 / 60);
        runtime->Frame();
    }
}

void EngineTest::RunFor(float seconds) {
    RunFrames(RoundToInt(seconds * 60));
}

void EngineTest::Relaunch() {
    // `emplace` destroys the old runtime before it builds the new one, so the old app's last
    // writes are there to be read.
    runtime.emplace(host);
    woken = false;
}

void EngineTest::RelaunchAfterKill() {
    // The folder is copied while the app still runs, then put back after `reset`, which undoes
    // whatever the orderly end wrote.
    const TemporaryFolder killed;
    std::filesystem::copy(folder.Path(), killed.Path());
    runtime.reset();
    std::filesystem::remove_all(folder.Path());
    std::filesystem::copy(killed.Path(), folder.Path());
    Relaunch();
}

void EngineTest::TouchDown(Vec2 position, int finger) {
    SendTouch(InputEvent::Kind::TouchDown, position, finger);
}

void EngineTest::TouchMove(Vec2 position, int finger) {
    SendTouch(InputEvent::Kind::TouchMove, position, finger);
}

void EngineTest::TouchUp(Vec2 position, int finger) {
    SendTouch(InputEvent::Kind::TouchUp, position, finger);
}

void EngineTest::Tap(Vec2 position) {
    TouchDown(position);
    TouchUp(position);
}

void EngineTest::PressKey(Key key) {
    host.Send({.kind = InputEvent::Kind::KeyDown, .key = key});
    host.Send({.kind = InputEvent::Kind::KeyUp, .key = key});
    RunFrames(2);
}

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        host.log, [&](const auto& line) { return line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> EngineTest::TakeErrors() {
    std::vector<std::string> errors;
    // `linesTaken` carries over between calls, so each error is returned once.
    for (; linesTaken < host.log.size(); ++linesTaken) {
        if (host.log[linesTaken].level == LogLevel::Error) errors.push_back(host.log[linesTaken].text);
    }
    return errors;
}

void EngineTest::WriteAsset(const std::string& path, std::string_view content) {
    if (host.programFolder != folder.Path()) {
        // The fonts are linked in because the program folder moves on the next line; a second call
        // finds it moved and skips this.
        std::filesystem::create_directory_symlink(host.programFolder / "fonts", folder.Path() / "fonts");
        host.programFolder = folder.Path();
    }
    const std::filesystem::path file = folder.Path() / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
}

void EngineTest::SendTouch(InputEvent::Kind kind, Vec2 position, int finger) {
    host.Send({.kind = kind, .position = position, .finger = finger});
    RunFrames();
}

}  // namespace coilrun
