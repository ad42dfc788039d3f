#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/temporary_folder.h"
#include "playtest/playtest_host.h"
#include "playtest/progress_holder.h"
#include "sdk/tamrisk_sdk.h"

namespace coilrun {

/// Someone with a phone that has the game on it. They launch the real scene, touch it and watch, on a clock
/// of their own. What cannot be done throws `std::runtime_error`.
class Player : public Entity {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    Player();

    /// Starts the game and runs its first frame.
    void Launch();
    void Quit();
    /// Ends the game as SIGKILL would: what its end writes is lost, and the store is as its last frame left
    /// it.
    void Kill();
    /// Quits when the game runs, and launches it again as a player who has said yes to the privacy question,
    /// on that seed and with ads or without, finding `saved` stored.
    void Relaunch(std::uint64_t seed, bool ads = false, const PreferenceMap& saved = {});
    bool IsRunning() const { return runtime.has_value(); }
    /// Writes a saved value while the game is not running.
    void Store(const std::string& key, const PreferenceValue& value);
    void SetAdsEnabled(bool enabled);

    void RunFrame(double seconds = frameSeconds);
    void Wait(double seconds);

    /// In pixels from the bottom left; one frame each.
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();
    bool IsDown() const { return finger.has_value(); }

    /// Presses and releases a control where it is on top, after dragging its list until it shows whole.
    void Tap(std::string_view name);
    void Type(std::string text);
    void Press(Key key);

    PlaytestHost host;
    /// In place of the shipped remote records, from the next launch on.
    std::optional<std::string> records;
    /// The names of the analytics events recorded since launch.
    std::vector<std::string> events;
    /// Another program that holds the progress file meanwhile.
    std::optional<ProgressHolder> holder;

private:
    void Touch(InputEvent::Kind kind, Vec2 position);
    void ScrollTo(const SceneObject& control);

    TemporaryFolder folder;
    std::optional<Runtime> runtime;
    std::optional<Vec2> finger;
    bool adsEnabled = true;
};

}  // namespace coilrun
