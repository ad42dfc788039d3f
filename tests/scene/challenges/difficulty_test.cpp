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

/// By finger, without a continue or an upgrade.
bool BotWins(int challenge, int seed) {
    ChallengePlayer player(seed);
    player.Enter(challenge);
    player.Tap("Screen");
    bool won = false;
    ChallengeManager::onChallengeCompleted.Subscribe(&player, [&won](bool success) { won = success; });
    Bot(player, Bot::Style::Careful).Play(400);
    return won;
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

}  // namespace
}  // namespace coilrun
