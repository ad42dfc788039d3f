#pragma once

#include <string_view>

#include "engine/host/application.h"
#include "framework/game/game_behaviour.h"
#include "sdk/analytics/analytics_event.h"

namespace coilrun {

/// Tells the SDK when a run starts and when it is over for good.
class UniTamriskManager : public GameBehaviour {
public:
    /// Both write one line to the log, and send nothing anywhere.
    static void Track(std::string_view name, const EventProperties& properties) {
        LogTrack(name, properties);
    }
    static void LogTrack(std::string_view name, const EventProperties& properties = {});

    /// The version without its dots: 142 for "1.4.2". 0 unless it is digits and dots that fit an `int`.
    static int GetApplicationVersionInt(std::string_view version = Application::Version());

private:
    void OnAwake() override;
    void OnGameStart() override;
    void OnGameOverConfirmed();
};

}  // namespace coilrun
