/*
 * Gives access to the player's race figures, going to the preferences on each call, so that
 * nothing stored is cached here. The points to earn are the exception and live in a variable of
 * this unit.
 */
#include "gameplay/leveling/leaderboard_access.h"

#include <limits>

#include "engine/core/launch_state.h"
#include "engine/storage/preferences.h"

namespace coilrun {
namespace {

// Saved figures are found by these strings, so changing one would leave existing values unread.
constexpr std::string_view scoreKey = "LeaderboardTotalScore";
constexpr std::string_view rankKey = "PlayerLeaderboardRank";
constexpr std::string_view lastRankKey = "PlayerLeaderboardLastRank";
constexpr std::string_view nameKey = "PlayerUsername";

LaunchState<int> pointsToEarn;

}  // namespace

int LeaderboardAccess::PointsToEarn() {
    return *pointsToEarn;
}

void LeaderboardAccess::SetPointsToEarn(int value) {
    *pointsToEarn = value;
}

int LeaderboardAccess::PlayerLeaderboardScore() {
    return Preferences::GetInt(scoreKey);
}

void LeaderboardAccess::SetPlayerLeaderboardScore(int value) {
    Preferences::SetInt(scoreKey, value);
}

int LeaderboardAccess::PlayerLeaderboardRank() {
    return Preferences::GetInt(rankKey);
}

void LeaderboardAccess::SetPlayerLeaderboardRank(int value) {
    Preferences::SetInt(rankKey, value);
}

int LeaderboardAccess::PlayerLeaderboardLastRank() {
    // No rank is greater than this, so a player without one compares as behind everybody.
    constexpr int none = std::numeric_limits<int>::max();
    // A rank that cannot be one, as a damaged or edited store may hold, counts as none.
    const int rank = Preferences::GetInt(lastRankKey, none);
    // A stored 0 or -3 gives the largest int, while 7 comes back unchanged.
    return rank > 0 ? rank : none;
}

void LeaderboardAccess::SetPlayerLeaderboardLastRank(int value) {
    Preferences::SetInt(lastRankKey, value);
}

std::string LeaderboardAccess::PlayerLeaderboardName() {
    const std::string name = Preferences::GetString(nameKey);
    // The fallback is not written to the store, and saving an empty name brings it back.
    return name.empty() ? "You" : name;
}

void LeaderboardAccess::SetPlayerLeaderboardName(std::string_view value) {
    Preferences::SetString(nameKey, value);
}

}  // namespace coilrun
