/*
 * Announces points earned and adds them to the run's figure, provided that the joined test passes.
 */
#include "gameplay/leveling/leaderboard_events.h"

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "gameplay/leveling/leaderboard_access.h"

namespace coilrun {
namespace {

LaunchState<std::function<bool()>> joinedTest;

}  // namespace

void LeaderboardEvents::SetJoinedTest(std::function<bool()> test) {
    *joinedTest = std::move(test);
}

void LeaderboardEvents::SendPointsEarnedEvent(PointsEarnedData data) {
    // The test is checked for being set first, because calling an empty std::function throws.
    if (!*joinedTest || !(*joinedTest)()) return;
    PointEarnedEvent.Raise(data);
    LeaderboardAccess::SetPointsToEarn(SaturatingAdd(LeaderboardAccess::PointsToEarn(), data.PointCount));
    Log::Info("Earned Points : {}", data.PointCount);
}

}  // namespace coilrun
