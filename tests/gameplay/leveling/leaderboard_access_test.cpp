#include "gameplay/leveling/leaderboard_access.h"

#include <climits>

#include "support/engine_test.h"

namespace coilrun {
namespace {

using LeaderboardAccessTest = EngineTest;

TEST_F(LeaderboardAccessTest, APlayerWithoutANameOrARankHasStandIns) {
    LeaderboardAccess::SetPlayerLeaderboardName("");
    EXPECT_EQ(LeaderboardAccess::PlayerLeaderboardName(), "You");
    EXPECT_EQ(LeaderboardAccess::PlayerLeaderboardLastRank(), INT_MAX);
}

}  // namespace
}  // namespace coilrun
