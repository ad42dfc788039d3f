#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coilrun {

/// Named pauses of the whole game, which stays paused until the last is lifted. Its instance is made on
/// demand.
class UniTime : public Component, public Singleton<UniTime> {
public:
    static constexpr std::string_view mc_oDefaultPauseName{};

    /// Carries whether the game is paused, at each pause that is added or lifted.
    static inline Event<bool> onPause;

    /// The longest frame that `DeltaTime` reports during a pause.
    float maxDeltaTime = 0.1f;

    /// With `stackUpSamePause`, a name that pauses twice must be lifted twice.
    static void Pause(std::string_view pauseName, bool pause, bool stackUpSamePause);
    static void Pause(bool pause, bool stackUpSamePause) {
        Pause(mc_oDefaultPauseName, pause, stackUpSamePause);
    }
    static bool Paused();
    static void SetPaused(bool value) { Pause(value, false); }

    /// The latest pause's name; empty while the game runs.
    static std::string GetCurrentPauseName();
    static bool IsTheCurrentPauseName(std::string_view pauseName);
    static bool ContainsTheCurrentPauseName(std::span<const std::string> pauseNames);

    /// The frame's scaled length, or its real length while time stands still.
    static float DeltaTime();

private:
    /// Null once the app is quitting and the instance is gone.
    static UniTime* InstanceOnDemand();

    void Wake() override { ClaimInstance(); }
    void Update() override;
    void OnDestroy() override;

    bool RemoveLast(std::string_view pauseName);

    float deltaTime = 0;
    std::vector<std::string> pauseNamesStack;
};

}  // namespace coilrun
