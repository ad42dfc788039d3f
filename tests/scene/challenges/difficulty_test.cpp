#include <algorithm>
#include <cstdint>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "challenge_player.h"
#include "kits/skin/skin_selector.h"
#include "playtest/bot.h"
#include "progression/challenges/challenge_completion_save.h"
#include "progression/challenges/challenge_manager.h"
#include "support/seeds.h"

namespace coilrun {
namespace {

/// `count` seeds from the first that these tests play, unless COILRUN_SEED_BASE names another. The list is
/// tuned on the seeds below it, with `tools/playtest/challenge_odds`; a rule that held only on those would be
/// luck.
std::vector<std::uint64_t> UnseenSeeds(int count) {
    return SeedsFrom(401, count);
}

/// As shipped, in the order of the list.
std::vector<std::string> ChallengeNames() {
    const ChallengePlayer player;
    std::vector<std::string> names;
    for (const auto& challenge : ChallengeManager::Instance()->challengesSkinSelectorSpawner->SkinSelectors())
        names.emplace_back(ChallengeCompletionSave::ChallengeName(*challenge));
    return names;
}

/// Plays from the challenge's cover, without a continue or an upgrade.
template <class Play>
bool Wins(int challenge, std::uint64_t seed, Play play) {
    ChallengePlayer player(seed);
    player.Enter(challenge);
    player.Tap("Screen");
    bool won = false;
    ChallengeManager::onChallengeCompleted.Subscribe(&player, [&won](bool success) { won = success; });
    play(player);
    return won;
}

/// Where a challenge's difficulty comes from, for a failure's message.
constexpr const char* itsRules =
    ", playing its items of assets/skins/challenges.json over the normal rules of assets/skins/rules.json";

/// By finger.
bool BotWins(int challenge, std::uint64_t seed) {
    return Wins(challenge, seed, [](Player& player) { Bot(player, Bot::Style::Careful).Play(400); });
}

/// Without a finger, until the goal or a death ends the challenge.
bool WinsLeftAlone(int challenge, std::uint64_t seed) {
    return Wins(challenge, seed, [](Player& player) {
        for (int frame = 0; frame < 400 * 60 && ChallengeManager::Instance()->CustomChallengeInProgress();
             ++frame)
            player.RunFrame();
    });
}

TEST(ChallengeDifficulty, EveryOneCanBeWon) {
    // The rule: the careful bot wins each challenge on one of the first this many unseen seeds.
    constexpr int patience = 40;
    const std::vector<std::string> names = ChallengeNames();
    ASSERT_FALSE(names.empty());
    for (int challenge = 0; challenge < static_cast<int>(names.size()); ++challenge) {
        const std::vector<std::uint64_t> seeds = UnseenSeeds(patience);
        EXPECT_TRUE(
            std::ranges::any_of(seeds, [challenge](std::uint64_t seed) { return BotWins(challenge, seed); }))
            << names[challenge] << " was not won in " << patience << " seeds by the careful bot" << itsRules;
    }
}

/// The seeds that the careful bot plays each challenge on, wide enough groups that a lucky seed or two does
/// not reorder the quarters.
constexpr int seedsEach = 10;

/// A quarter of the list, and what the bot won of it.
struct Quarter {
    /// Each challenge's name and wins.
    std::vector<std::pair<std::string, int>> wins;
    int won = 0;
    int played = 0;
};

/// What the careful bot won of quarter `index` of the list.
Quarter PlayQuarter(int index) {
    const std::vector<std::string> names = ChallengeNames();
    const int challenges = static_cast<int>(names.size());
    Quarter quarter;
    for (int challenge = challenges * index / 4; challenge < challenges * (index + 1) / 4; ++challenge) {
        int won = 0;
        for (const std::uint64_t seed : UnseenSeeds(seedsEach)) won += BotWins(challenge, seed);
        quarter.wins.emplace_back(names[challenge], won);
        quarter.won += won;
        quarter.played += seedsEach;
    }
    return quarter;
}

std::string Told(const Quarter& quarter) {
    std::string wins;
    for (const auto& [name, won] : quarter.wins)
        wins += fmt::format("{}{} {}", wins.empty() ? "" : ", ", name, won);
    return fmt::format("{} of {} ({})", quarter.won, quarter.played, wins);
}

// The bot plays long: each quarter is played once, and the test is given the time that takes under the
// sanitizers (tests/CMakeLists.txt). Ten seeds a challenge make a rate, not a rule: when they were set, the
// bounds below held from every base from 1 to 391 and from 20011 to 20201 (ten seeds on from each), where the
// third quarter was won about a twelfth of its plays more often than the last on average, yet up to a twelfth
// less often from a few bases, and from 300007, 1234567, 4000037 and 9000001.
TEST(ChallengeDifficulty, TheFirstQuarterIsMostlyWonAndTheLaterOnesAreLostMoreOftenDownTheList) {
    ASSERT_GE(ChallengeNames().size(), 4U);
    std::vector<Quarter> quarters;
    for (int index = 0; index < 4; ++index) quarters.push_back(PlayQuarter(index));
    // From every base tried it was won more than three times in four, if barely from some.
    EXPECT_GT(quarters[0].won, quarters[0].played * 3 / 4)
        << "the careful bot won the first quarter of the list no more than three times in four: "
        << Told(quarters[0]);
    // As shares, since the quarters of a list that four does not divide differ in size.
    const auto share = [](const Quarter& quarter) {
        return static_cast<double>(quarter.won) / quarter.played;
    };
    for (std::size_t next = 1; next < quarters.size(); ++next) {
        // From every base tried a quarter was won at most a twelfth of its plays more often than the one
        // before it, and at least a sixth less often than the one two before.
        constexpr double leeway = 0.1;
        const Quarter& before = quarters[next - 1];
        EXPECT_LE(share(quarters[next]), share(before) + leeway)
            << "the careful bot won quarter " << next + 1
            << " of the list more often than the one before it, by more than a tenth of its plays:\n"
            << Told(before) << "\nagainst " << Told(quarters[next]);
        if (next < 2) continue;
        const Quarter& twoBefore = quarters[next - 2];
        EXPECT_LT(share(quarters[next]), share(twoBefore))
            << "the careful bot won quarter " << next + 1 << " of the list no less often than quarter "
            << next - 1 << ":\n"
            << Told(twoBefore) << "\nagainst " << Told(quarters[next]);
    }
    // A challenge that the bot never loses is plainly out of place at the end, though the rest of its quarter
    // hides it. From every base tried a challenge of the last quarter was won on 8 of its seeds at most.
    for (const auto& [name, won] : quarters.back().wins)
        EXPECT_LT(won, seedsEach) << name
                                  << " was won on every seed by the careful bot, at the end of the list"
                                  << itsRules;
}

/// A snake left alone plays long, so the list is tried a quarter at a time, each in a test of its own.
class ChallengeDifficultyLeftAlone : public testing::TestWithParam<int> {};

// A rate too: a board now and then opens a lucky road, and LetGo and Rampage are won so on about one seed in
// two hundred. Two wins in six would come about once in thousands of bases at that rate, and at once to a
// challenge that a snake left alone can win.
TEST_P(ChallengeDifficultyLeftAlone, NoneButTheFirstTwoIsWonWithoutAFingerOnMoreThanOneSeedInSix) {
    constexpr int seeds = 6;
    const std::vector<std::string> names = ChallengeNames();
    const int challenges = static_cast<int>(names.size());
    for (int challenge = std::max(2, challenges * GetParam() / 4);
         challenge < challenges * (GetParam() + 1) / 4; ++challenge) {
        std::vector<std::uint64_t> won;
        for (const std::uint64_t seed : UnseenSeeds(seeds)) {
            if (WinsLeftAlone(challenge, seed)) won.push_back(seed);
        }
        EXPECT_LE(won.size(), 1U) << names[challenge] << " is won by a snake left alone on seeds "
                                  << fmt::format("{}", fmt::join(won, ", ")) << itsRules;
    }
}

INSTANTIATE_TEST_SUITE_P(Quarters, ChallengeDifficultyLeftAlone, testing::Range(0, 4));

}  // namespace
}  // namespace coilrun
