#pragma once

#include <string>
#include <string_view>

namespace coilrun {

/// The player's figures in the older daily race. All but the points to earn are stored.
class LeaderboardAccess {
public:
    /// Race points of the current run that are not in the total yet.
    static int PointsToEarn();
    static void SetPointsToEarn(int value);

    static int PlayerLeaderboardScore();
    static void SetPlayerLeaderboardScore(int value);
    static int PlayerLeaderboardRank();
    static void SetPlayerLeaderboardRank(int value);
    /// The largest `int` until the player has had a rank.
    static int PlayerLeaderboardLastRank();
    static void SetPlayerLeaderboardLastRank(int value);
    /// "You" until the player has a name.
    static std::string PlayerLeaderboardName();
    static void SetPlayerLeaderboardName(std::string_view value);
};

}  // namespace coilrun
