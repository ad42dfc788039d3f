/*
 * Makes lists of invented opponents whose points suit a league, and finds the league for a score.
 * The stored leagues hold just their tops, from which `GetRandomPointsRange` derives both ends of
 * a range. One builder draws from the whole range, the other splits it at the player's score; both
 * replace the list and sort it.
 */
#include "features/races/league/league_data.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/core/math.h"
#include "features/races/random_name_generator.h"
#include "gameplay/leveling/leaderboard_access.h"

namespace coilrun {
namespace {

IntRange PointsOf(LeagueType league) {
    const auto* stored = LeaderboardDataHolderLeague::Instance();
    return stored ? stored->GetRandomPointsRange(static_cast<int>(league)) : IntRange{};
}

void AddOpponents(std::vector<LeaderboardDataPlayer>& players, int count, IntRange points, Random& random) {
    for (int i = 0; i < count; ++i) {
        LeaderboardDataPlayer& opponent = players.emplace_back();
        // Points are drawn before the name. Swapping the two would change the list that a given
        // generator state leads to.
        opponent.SetRandomPoints(points, random);
        opponent.SetRandomName(random);
    }
}

}  // namespace

std::string_view LeagueTypeName(LeagueType type) {
    constexpr std::array<std::string_view, 6> names{"Wooden", "Bronze",   "Silver",
                                                    "Gold",   "Platinum", "Diamond"};
    // A negative number turns into a huge index, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view();
}

void LeaderboardDataPlayer::SetRandomName(Random& random) {
    Name = RandomNameGenerator::GenerateRandomName(random);
}

void LeaderboardDataPlayer::SetRandomPoints(IntRange range, Random& random) {
    // The generator leaves out its upper end, hence the one added, which saturates instead of
    // overflowing at the largest int.
    SetPoints(random.Range(range.min, SaturatingAdd(range.max, 1)));
}

void LeaderboardDataHolderPlayer::CreateRandomLeaderboardDataPlayers(LeagueType league, Random& random) {
    LeaderboardDataPlayers.clear();
    const int count = random.Range(PlayerCountRange.min, PlayerCountRange.max);
    AddOpponents(LeaderboardDataPlayers, count, PointsOf(league), random);
    SortTheList();
}

void LeaderboardDataHolderPlayer::CreateLeaderboardWithPlayerData(LeagueType leagueType, int playerPoints,
                                                                  int MaxPlayers, Random& random) {
    const IntRange league = PointsOf(leagueType);
    const auto beside = [playerPoints](int offset) { return SaturatingAdd(playerPoints, offset); };
    // With a league of 103 to 249 and a player at 150, the halves are 103 to 149 and 151 to 249. A
    // player at 103 has no room below within the league, so that half becomes 93 to 102; one at
    // 249 gets 250 to 259 above.
    const IntRange below{playerPoints > league.min ? league.min : beside(-10), beside(-1)};
    const IntRange above{beside(1), playerPoints < league.max ? league.max : beside(10)};

    LeaderboardDataPlayers.clear();
    // The halving drops a remainder: 31 gives 15 and 15. The player is not put into the list.
    AddOpponents(LeaderboardDataPlayers, MaxPlayers / 2, below, random);
    AddOpponents(LeaderboardDataPlayers, MaxPlayers / 2, above, random);
    SortTheList();
}

void LeaderboardDataHolderPlayer::SortTheList() {
    std::ranges::stable_sort(LeaderboardDataPlayers, std::greater{}, &LeaderboardDataPlayer::Points);
}

const std::vector<LeaderboardDataPlayer>& LeaderboardDataHolderPlayer::GetSortedLeaderboardDataPlayers() {
    // Parsed lists keep their stored order, so they are sorted here, in place.
    SortTheList();
    return LeaderboardDataPlayers;
}

void LeaderboardDataLeague::GenerateListAccordingToPlayer(Random& random) {
    PlayerDataHolder.CreateLeaderboardWithPlayerData(LeagueType, LeaderboardAccess::PlayerLeaderboardScore(),
                                                     30, random);
}

const LeaderboardDataLeague& LeaderboardDataHolderLeague::GetLeague(int points) const {
    for (const LeaderboardDataLeague& league : Leagues) {
        // Needs rising tops. A top belongs to the next league: with a top of 100, 99 is still in
        // and 100 is not.
        if (league.MaxPointValue > points) return league;
    }
    return Leagues.back();
}

IntRange LeaderboardDataHolderLeague::GetRandomPointsRange(int index) const {
    const auto top = [this](int league) {
        return Leagues.at(static_cast<std::size_t>(league)).MaxPointValue;
    };
    // With tops of 100 and 250, league 1 spans 103 to 249. League 0 has no league beneath it and
    // starts at 0.
    return {index == 0 ? 0 : SaturatingAdd(top(index - 1), 3), SaturatingAdd(top(index), -1)};
}

}  // namespace coilrun
