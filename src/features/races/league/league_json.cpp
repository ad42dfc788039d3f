/*
 * Builds the stored leagues and the display settings from JSON text. Keys are read with `at`, so a
 * missing one throws instead of leaving a default behind, and the caller gets either a complete
 * object or an exception.
 */
#include <array>

#include "engine/core/json.h"
#include "features/races/league/leaderboard_settings.h"
#include "features/races/league/league_data.h"

namespace coilrun {
namespace {

Sprite ReadSprite(const Json& json) {
    return Sprite(json.get<std::string>());
}

Ease ReadEase(const Json& json) {
    // Names must match exactly, including case. Any other name throws below rather than falling
    // back to a default easing.
    constexpr std::array<std::pair<std::string_view, Ease>, 4> eases{{{"Linear", Ease::Linear},
                                                                      {"OutSine", Ease::OutSine},
                                                                      {"OutQuad", Ease::OutQuad},
                                                                      {"OutBack", Ease::OutBack}}};
    const auto wanted = json.get<std::string>();
    for (const auto& [name, ease] : eases) {
        if (name == wanted) return ease;
    }
    throw std::invalid_argument("unknown easing " + wanted);
}

// The type comes from the caller, which looked the entry up by that league's name; the entry
// itself is not asked for it.
LeaderboardDataLeague ReadLeague(const Json& json, LeagueType type) {
    LeaderboardDataLeague league{
        .MaxPointValue = json.at("MaxPointValue").get<int>(), .LeagueType = type, .PlayerDataHolder = {}};
    const Json& count = json.at("PlayerCountRange");
    // Stored as a pair. As the maximum is left out when drawing, [20, 31] means 20 to 30
    // opponents.
    league.PlayerDataHolder.PlayerCountRange = {count.at(0).get<int>(), count.at(1).get<int>()};
    for (const Json& opponent : json.at("LeaderboardDataPlayers")) {
        // An opponent is a pair of name and points, such as ["Comet", 120]. `IsMainPlayer` stays
        // false, and the stored order is kept.
        league.PlayerDataHolder.LeaderboardDataPlayers.push_back(
            {.Name = opponent.at(0).get<std::string>(), .Points = opponent.at(1).get<int>()});
    }
    return league;
}

}  // namespace

LeaderboardDataHolderLeague LeaderboardDataHolderLeague::Parse(std::string_view text) {
    const Json json = ParseJson(text);
    LeaderboardDataHolderLeague holder;
    // Walking the enum rather than the JSON puts the leagues in enum order whatever the order of
    // the keys, and `GetRandomPointsRange` relies on that when it indexes by league number. After
    // `Diamond` the value becomes 6, which ends the loop.
    for (auto type = LeagueType::Wooden; type <= LeagueType::Diamond;
         type = LeagueType{static_cast<int>(type) + 1}) {
        // The display names double as keys, so a change in `LeagueTypeName` also changes what the
        // stored text must contain.
        holder.Leagues.push_back(ReadLeague(json.at(std::string(LeagueTypeName(type))), type));
    }
    return holder;
}

LeaderboardSettings LeaderboardSettings::Parse(std::string_view text) {
    const Json json = ParseJson(text);
    const Json& league = json.at("LeagueSettings");
    const Json& ranks = json.at("LeaderboardRanks");
    LeaderboardSettings settings;
    settings.LeagueSettings = {.LeagueChangeTotalDuration = league.at("LeagueChangeTotalDuration").get<int>(),
                               .AnimationEase = ReadEase(league.at("AnimationEase")),
                               .CompletedCrown = ReadSprite(league.at("CompletedCrown")),
                               .ActiveCrown = ReadSprite(league.at("ActiveCrown"))};
    // Filled by position: the order must match the members of `LeaderboardRanks`, as all three
    // have the same type and a swap would still compile.
    settings.LeaderboardRanks = {ReadSprite(ranks.at("gold")), ReadSprite(ranks.at("silver")),
                                 ReadSprite(ranks.at("bronze"))};
    return settings;
}

}  // namespace coilrun
