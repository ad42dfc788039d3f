/*
 * Checks the permanent upgrades from their saved amounts to their effect on a run, and the pop-up
 * that offers them. Amounts and remote records are handed to the ChallengePlayer at launch or
 * written to Preferences, and Reload restarts the game so that they are applied. The offer tests
 * call PermanentBonusPopUpLogic directly, stepping its game count and reading the saved index that
 * picks the next upgrade.
 */
#include <climits>

#include <gtest/gtest.h>

#include "challenge_player.h"
#include "engine/ui/label.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "playtest/sight.h"
#include "progression/upgrades/upgrade_offer.h"
#include "scene/worn_rules.h"

namespace coilrun {
namespace {

constexpr const char* offerOn = R"({"TKRC_PermanentBonusPopUp": {"enabled": true}})";

int Balls() {
    return BallSnakeManager::Player()->BallCount();
}

void Reload(Player& player) {
    Game::Instance()->Restart();
    player.Wait(0.1);
}

TEST(Upgrades, ApplyAtEveryLoadWhileARecordIsOn) {
    struct Case {
        const char* records;
        int stored;
        int extraBalls;
        float furyBonusSeconds;
    };
    // Either record switches the upgrades on, and without one a stored 3 gives nothing. Stored
    // amounts are held in range: INT_MIN counts as 0, INT_MAX as the most there is, 10 balls and 5
    // seconds.
    for (const Case& test :
         {Case{offerOn, 3, 3, 3}, Case{R"({"TKRC_PermanentBonus": {"enabled": true}})", 3, 3, 3},
          Case{"{}", 3, 0, 0}, Case{offerOn, INT_MIN, 0, 0}, Case{offerOn, INT_MAX, 10, 5}}) {
        ChallengePlayer player(1, test.records,
                               {{"Bonus_ExtraBalls", test.stored}, {"Bonus_FuryDuration", test.stored}});
        Reload(player);
        EXPECT_EQ(Balls(), WornRule("StartBallCount") + test.extraBalls) << test.records << test.stored;
        // The records given leave the fury's own at their defaults, in src/kits/remote/records.h.
        EXPECT_EQ(FuryManager::Instance()->FuryDuration(),
                  TKRC_FuryParameters{}.duration + test.furyBonusSeconds);
    }
}

TEST(Upgrades, CostNeitherTheCarriedBallsNorTheColorSequence) {
    ChallengePlayer player(1, offerOn);
    // Written before the reload, because the carried balls are taken up at load.
    Preferences::SetInt(LevelManager::savedBallCount_keySave, 40);
    Reload(player);
    EXPECT_EQ(Balls(), 40);
    BonusManager::Instance()->extraBallsBonus->Trigger();
    EXPECT_EQ(Balls(), 40);

    player.Go("Mode.Color");
    Reload(player);
    const ColorModeManager& color = *ColorModeManager::Instance();
    // One ball on top of the sequence: 4 colors with a count of 3 would give 13.
    EXPECT_EQ(Balls(), color.ColorCount() * color.startSequenceCount + 1);
}

TEST(Upgrades, AreOfferedAtTheRecordsCountsAndOnceWithoutAStep) {
    for (const auto& [step, expected] : {std::pair{3, std::vector{1, 4, 7}}, std::pair{0, std::vector{1}}}) {
        ChallengePlayer player(
            1,
            fmt::format(R"({{"TKRC_PermanentBonusPopUp": {{"enabled": true, "gameCountStep": {}}}}})", step));
        PermanentBonusPopUpLogic& offer = *PermanentBonusPopUpLogic::Instance();
        std::vector<int> due;
        // Ending a game is the loop's step, so counts below 9 are tried; with a step of 3 that
        // leaves 1, 4 and 7.
        for (; offer.currentGameCount < 9; offer.NotifyGameEnd()) {
            if (offer.ShouldDisplay()) due.push_back(offer.currentGameCount);
        }
        EXPECT_EQ(due, expected);
    }
}

TEST(Upgrades, TheOfferGoesRoundThoseThatAreNotFull) {
    const std::string index(PermanentBonusPopUpLogic::bonusIndexKey);
    // The stored 99 makes the fury duration full, so the offer passes over it to the block
    // reduction.
    ChallengePlayer player(1, offerOn, {{index, 1}, {"Bonus_FuryDuration", 99}});
    PermanentBonusPopUpLogic& offer = *PermanentBonusPopUpLogic::Instance();
    offer.Show();
    EXPECT_EQ(offer.popUp->bonusText->Text(), BonusManager::Instance()->furyBlockReduction->Description());
    EXPECT_EQ(Preferences::GetInt(index), 0);
    player.Wait(3);
    player.Go("UpgradeOffer.No");

    for (Bonus* bonus : offer.Bonuses()) Preferences::SetInt(bonus->SaveKey(), bonus->MaxAmount());
    Preferences::SetInt(index, INT_MIN);
    // An offer is due at a count of 1, as the test above shows, so only the full upgrades can hold
    // it back here.
    offer.currentGameCount = 1;
    EXPECT_FALSE(offer.ShouldDisplay());
    offer.Show();
    player.Wait(1);
    EXPECT_FALSE(FindControl("UpgradeOffer.Get"));
    // Even with nothing to show, the index is brought back from INT_MIN into range.
    EXPECT_EQ(Preferences::GetInt(index), 1);
}

}  // namespace
}  // namespace coilrun
