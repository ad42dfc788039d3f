#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/headless_host.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/storage/temporary_folder.h"

namespace coilrun {

/// A launched app on a headless host, with an empty scene that sleeps until `Wake`. The fixture can own event
/// handlers. A test fails if it logs an error that it did not take with `TakeErrors`.
class EngineTest : public ::testing::Test, public Entity {
protected:
    EngineTest();
    ~EngineTest() override;

    /// A new top-level object, or a component on a new top-level object.
    static SceneObject& Create(std::string name = "Object") { return Scene::Main().Create(std::move(name)); }
    template <class T, class... Args>
    static T& Make(Args&&... args) {
        return Create().Add<T>(std::forward<Args>(args)...);
    }

    static void Wake() { Scene::Main().Wake(); }
    /// Runs frames of 1/60 s, waking the scene first if need be.
    void RunFrames(int count = 1);
    void RunFor(float seconds);

    /// Ends the app and launches it again on the same data folder, with an empty, sleeping scene.
    void Relaunch();
    /// The same after an end by SIGKILL: the store is as the last frame left it, without what the end writes.
    void RelaunchAfterKill();

    /// One finger, in pixels from the bottom left. Each runs one frame.
    void TouchDown(Vec2 position, int finger = 0);
    void TouchMove(Vec2 position, int finger = 0);
    void TouchUp(Vec2 position, int finger = 0);
    void Tap(Vec2 position);
    /// Presses and releases a key, in a frame each.
    void PressKey(Key key);

    /// How many log lines so far contain the text.
    int Logged(std::string_view text) const;
    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors();

    /// Swaps the shipped assets for a folder of this test's own, and writes a file there.
    void WriteAsset(const std::string& path, std::string_view content);

    TemporaryFolder folder;
    HeadlessHost host;
    std::optional<Runtime> runtime;

private:
    void SendTouch(InputEvent::Kind kind, Vec2 position, int finger);

    std::size_t linesTaken = 0;
    bool woken = false;
};

}  // namespace coilrun
