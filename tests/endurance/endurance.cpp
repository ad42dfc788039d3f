/*
 * Helpers for long playtests: they build sets of remote records, and tap through whatever screens
 * are open until a run is going.
 */
#include "endurance/endurance.h"

#include <cstdlib>

#include "engine/host/application.h"
#include "gameplay/snake/ball_snake.h"
#include "kits/remote/cohorts.h"
#include "kits/remote/records.h"
#include "playtest/sight.h"
#include "playtest/state.h"

namespace coilrun {
namespace {

// The tuple is passed for its types alone; each one is stored, default-made, under its type name.
template <class... Records>
void AddRecords(Json& records, const std::tuple<Records...>&) {
    ((records[TypeName<Records>()] = ParseJson(WriteRecord(Records{}))), ...);
}

// A run counts as going when the snake's top has risen within 0.2 seconds.
bool SnakeClimbs(Player& player) {
    const auto height = [] { return BallSnakeManager::Instance()->PlayerSnake()->TopY(); };
    if (!Game::Instance()->IsPlaying() || Application::IsSuspended() || !FindControl("Screen")) return false;
    const float before = height();
    player.Wait(0.2);
    return height() > before;
}

}  // namespace

bool IsLongForm() {
    return std::getenv("COILRUN_ENDURE") != nullptr;
}

Json DefaultRecords() {
    Json records;
    AddRecords(records, AllRemoteSettings{});
    AddRecords(records, AllCohorts{});
    return records;
}

Json EveryFeature() {
    Json records = DefaultRecords();
    for (Json& record : records) {
        for (const auto& field : record.items()) {
            // Switches fields such as "enabled" on, and those whose name starts with "disable"
            // off.
            if (field.value().is_boolean()) field.value() = !field.key().starts_with("disable");
        }
    }
    // Merges into the record, so its other fields stay.
    records["QXBossLevelCohort"].update({{"StartLevel", 2}, {"Step", 2}});
    return records;
}

bool TryTap(Player& player, std::string_view control) {
    try {
        player.Tap(control);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string WayOn() {
    const std::vector<SceneObject*> controls = ReachableControls();
    // The endings are in order of preference: the outer loop makes any ".Close" win over every
    // ".Accept".
    for (const char* ending :
         {".Close", ".Accept", ".No", ".Skip", ".Back", ".Leave", ".LastPlacement", ".Start", "Screen"}) {
        for (const SceneObject* control : controls) {
            if (control->Name().ends_with(ending)) return control->Name();
        }
    }
    return {};
}

::testing::AssertionResult ReachesARun(Player& player) {
    // Each failed attempt waits half a second, so giving up takes at least a minute of waiting.
    for (int attempt = 0; attempt < 120; ++attempt) {
        if (SnakeClimbs(player)) return ::testing::AssertionSuccess();
        TryTap(player, WayOn());
        player.Wait(0.5);
    }
    Json state = ReadState(player);
    for (const char* bulky : {"store", "events"}) state.erase(bulky);
    return ::testing::AssertionFailure() << "no way to a run from " << ToText(state);
}

}  // namespace coilrun
