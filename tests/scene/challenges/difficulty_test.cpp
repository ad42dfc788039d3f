#include <array>

#include <gtest/gtest.h>

#include "challenge_player.h"
#include "kits/skin/skin_selector.h"
#include "playtest/bot.h"
#include "progression/challenges/challenge_manager.h"

namespace coilrun {
namespace {

/// As many as ship.
int ChallengeCount() {
    const ChallengePlayer player;
    return static_cast<int>(
        ChallengeManager::Instance()->challengesSkinSelectorSpawner->SkinSelectors().size());
}

/// Plays from the challenge's cover, without a continue or an upgrade.
template <class Play>
bool Wins(int challenge, int seed, Play play) {
    ChallengePlayer player(seed);
    player.Enter(challenge);
    player.Tap("Screen");
    bool won = false;
    ChallengeManager::onChallengeCompleted.Subscribe(&player, [&won](bool success) { won = success; });
    play(player);
    return won;
}

/// By finger.
bool BotWins(int challenge, int seed) {
    return Wins(challenge, seed, [](Player& player) { Bot(player, Bot::Style::Careful).Play(400); });
}

/// Without a finger, until the goal or a death ends the challenge.
bool WinsLeftAlone(int challenge, int seed) {
    return Wins(challenge, seed, [](Player& player) {
        for (int frame = 0; frame < 400 * 60 && ChallengeManager::Instance()->CustomChallengeInProgress();
             ++frame)
            player.RunFrame();
    });
}

TEST(ChallengeDifficulty, EveryOneCanBeWon) {
    // The bot wins the hardest about once in six tries.
    constexpr int patience = 30;
    const int challenges = ChallengeCount();
    ASSERT_GT(challenges, 0);
    for (int challenge = 0; challenge < challenges; ++challenge) {
        int seed = 1;
        while (seed <= patience && !BotWins(challenge, seed)) ++seed;
        EXPECT_LE(seed, patience) << "challenge " << challenge;
    }
}

TEST(ChallengeDifficulty, EachThirdIsLostMoreOftenThanTheOneBefore) {
    constexpr int tries = 5;
    const int challenges = ChallengeCount();
    ASSERT_GE(challenges, 3);
    std::array<int, 3> wins{};
    std::array<int, 3> runs{};
    for (int run = 0; run < challenges * tries; ++run) {
        const int third = run / tries * 3 / challenges;
        ++runs[third];
        if (BotWins(run / tries, run + 1)) ++wins[third];
    }
    EXPECT_GT(wins[0], runs[0] * 3 / 4);
    EXPECT_GT(wins[0], wins[1]);
    EXPECT_GT(wins[1], wins[2]);
}

TEST(ChallengeDifficulty, NoneButTheFirstTwoIsWonWithoutAFinger) {
    constexpr int seeds = 3;
    const auto listed = [] {
        const ChallengePlayer menu;
        return ChallengeManager::Instance()->challengesSkinSelectorSpawner->SkinSelectors().size();
    }();
    for (int challenge = 2; challenge < static_cast<int>(listed); ++challenge) {
        for (int seed = 1; seed <= seeds; ++seed)
            EXPECT_FALSE(WinsLeftAlone(challenge, seed)) << "challenge " << challenge << ", seed " << seed;
    }
}

}  // namespace
}  // namespace coilrun
