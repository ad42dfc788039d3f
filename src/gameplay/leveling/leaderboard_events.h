#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace coilrun {

struct PointsEarnedData {
    /// Where the destroyed block stood in the world.
    Vec2 StartPosition{};
    int PointCount = 0;
};

/// The events of the older daily race, in which every block destroyed in a level earns points.
class LeaderboardEvents {
public:
    static inline Event<PointsEarnedData> PointEarnedEvent;
    /// The board is to bank the level's points.
    static inline Event<bool> LeaderboardActivateEvent;
    /// Whether the board is to be open, and whether it then takes input.
    static inline Event<bool, bool> LeaderboardShowEvent;
    static inline Event<bool> LeaderboardSetInteractableEvent;
    static inline Event<> LeaderboardJoinEvent;

    /// The race says here whether the player has joined today. Without a test nobody has.
    static void SetJoinedTest(std::function<bool()> test);
    /// Does nothing unless the player has joined today's race.
    static void SendPointsEarnedEvent(PointsEarnedData data);

    static void SendLeaderboardActivateEvent(bool isActive) { LeaderboardActivateEvent.Raise(isActive); }
    static void SendLeaderboardJoinEvent() { LeaderboardJoinEvent.Raise(); }
    static void SendLeaderboardShowEvent(bool isActive, bool isInteractable) {
        LeaderboardShowEvent.Raise(isActive, isInteractable);
    }
};

}  // namespace coilrun
