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

    /// The race says here whether the player has joined today. Without a test nobody has.
    static void SetJoinedTest(std::function<bool()> test);
    /// Does nothing unless the player has joined today's race.
    static void SendPointsEarnedEvent(PointsEarnedData data);
};

}  // namespace coilrun
