#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coilrun {

/// The remotely tested features, as flags.
enum class ABTests : std::uint16_t {
    Leaderboard = 1,
    PlayerConnectionLost = 2,
    DailyRace = 4,
    DailyRaceRewardedVideo = 8,
    BossLevel = 16,
    WeeklyRace = 32,
    WinStreak = 64,
    LootBox = 128,
    Near = 256
};

constexpr ABTests operator|(ABTests a, ABTests b) {
    return static_cast<ABTests>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool ShareAFlag(ABTests a, ABTests b) {
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

enum class ABTestActionTypes { PlayerConnectionLostShow, PlayerConnectionLostReturn };

/// Holds the scene's masks of tested features.
class SDKManager : public Component, public Singleton<SDKManager> {
public:
    ABTests ActiveTests{};
    ABTests ForceActiveTests{};

private:
    void Wake() override { ClaimInstance(); }
};

/// Where the remotely tested features hear of their cohorts and of each other.
struct ABTestActions {
    static inline Event<> OnPlayerReachesLevelMiddle;
    static inline Event<ABTestActionTypes> OnABTestAction;
    /// A feature's cohort record has arrived.
    static inline Event<ABTests> OnABTestInitialize;

    /// Both are false without an enabled `SDKManager`.
    static bool IsABTestActive(ABTests test) { return InMask(&SDKManager::ActiveTests, test); }
    static bool IsABTestForced(ABTests test) { return InMask(&SDKManager::ForceActiveTests, test); }

private:
    static bool InMask(ABTests SDKManager::*mask, ABTests test) {
        const SDKManager* manager = SDKManager::Instance();
        return manager && manager->IsActiveAndEnabled() && ShareAFlag(manager->*mask, test);
    }
};

}  // namespace coilrun
