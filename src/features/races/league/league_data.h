#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/storage/serialized_resourced_asset.h"

// The opponents of the older race. The game only reads the stored lists; the operations that take a generator
// are for making them.

namespace coilrun {

enum class LeagueType { Wooden = 0, Bronze = 1, Silver = 2, Gold = 3, Platinum = 4, Diamond = 5 };

/// Empty for a number that is no league.
std::string_view LeagueTypeName(LeagueType type);

struct IntRange {
    int min = 0;
    int max = 0;

    bool operator==(const IntRange&) const = default;
};

struct LeaderboardDataPlayer {
    std::string Name;
    int Points = 0;
    bool IsMainPlayer = false;

    void SetRandomName(Random& random);
    /// Both ends are included.
    void SetRandomPoints(IntRange range, Random& random);
    void SetPoints(int points) { Points = points; }

    bool operator==(const LeaderboardDataPlayer&) const = default;
};

struct LeaderboardDataHolderPlayer {
    /// The maximum is not included.
    IntRange PlayerCountRange;
    std::vector<LeaderboardDataPlayer> LeaderboardDataPlayers;

    /// Both replace the list, with points from that league of the stored ones.
    void CreateRandomLeaderboardDataPlayers(LeagueType league, Random& random);
    /// Half of the opponents lie below the player and half above.
    void CreateLeaderboardWithPlayerData(LeagueType leagueType, int playerPoints, int MaxPlayers,
                                         Random& random);

    /// The most points first; equals keep their order.
    void SortTheList();
    const std::vector<LeaderboardDataPlayer>& GetSortedLeaderboardDataPlayers();
};

struct LeaderboardDataLeague {
    int MaxPointValue = 0;
    coilrun::LeagueType LeagueType = coilrun::LeagueType::Wooden;
    LeaderboardDataHolderPlayer PlayerDataHolder;

    /// Thirty opponents around the player's race score.
    void GenerateListAccordingToPlayer(Random& random);
};

struct LeaderboardDataHolderLeague : SerializedResourcedAsset<LeaderboardDataHolderLeague> {
    /// In the order of `LeagueType`, with rising `MaxPointValue`. Never empty once parsed.
    std::vector<LeaderboardDataLeague> Leagues;

    static LeaderboardDataHolderLeague Parse(std::string_view text);

    /// The first league whose top lies above the points, else the last.
    const LeaderboardDataLeague& GetLeague(int points) const;
    /// Throws `std::out_of_range` for a league that is not there.
    IntRange GetRandomPointsRange(int index) const;
};

}  // namespace coilrun
