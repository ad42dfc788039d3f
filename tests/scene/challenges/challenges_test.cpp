/*
 * Plays the shipped challenges through the menu, their pop-up and their cover, and checks the list
 * itself, the rules each one applies, what a win or a death leaves behind, and the badge and tiles
 * that report progress. The tests share no state: each builds its own ChallengePlayer, and the
 * helpers below read the managers of the game it has launched. So a player must exist before they
 * are called. Time moves only when the player waits, and the lengths of the waits decide which
 * side of a pause a check falls on.
 */
#include <set>
#include <span>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "challenge_player.h"
#include "engine/scene/scene.h"
#include "framework/continue/continue_manager.h"
#include "framework/modes/game_mode_manager.h"
#include "framework/score/score_manager.h"
#include "gameplay/board/spawner_settings.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "kits/activation/activator.h"
#include "kits/localisation/localisation.h"
#include "kits/skin/skin_selector.h"
#include "playtest/sight.h"
#include "progression/challenges/challenge_completion_save.h"
#include "progression/challenges/challenge_goal.h"
#include "progression/challenges/challenge_manager.h"
#include "scene/challenges/mission.h"
#include "scene/skins/skin_library.h"

namespace coilrun {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Asked of the manager at each call, so a test that quits and launches again reads the list of the
// new game.
const std::vector<Ref<SkinSelector>>& Challenges() {
    return ChallengeManager::Instance()->challengesSkinSelectorSpawner->SkinSelectors();
}

/// Everything that a challenge can change, by the name of its item.
std::map<std::string, float> RulesInForce() {
    // Each key, put after "Challenge_Rule_", is the localisation id of that rule's text, so a
    // renamed key no longer matches its text. Flags become 0 or 1 to share the map with speeds and
    // counts, and FuryAvailable is negated so that 1 means the rule applies.
    const BallMovementManager& movement = *BallMovementManager::Instance();
    return {{"StartBallCount", BallSnakeManager::Player()->BallCount()},
            {"InitialSpeed", movement.verticalSpeed},
            {"MaxSpeed", movement.verticalSpeedMax},
            {"Invincible", movement.invincible},
            {"DisableFury", !FuryManager::FuryAvailable()},
            {"ForbidBarrageHole", SpawnerSettings::Instance()->forbidBarrageHole},
            {"UseWarmupPhases", SpawnerSettings::Instance()->useWarmupPhases}};
}

void Die(Player& player) {
    BallSnake& snake = *BallSnakeManager::Player();
    snake.Cut(*snake.MainBall());
    player.Wait(1);
}

// For use at the menu only, since FindControl gives null for a control that is not there.
bool BadgeShown() {
    return FindControl("Menu.Challenges")->FindNamed("Badge")->ActiveInHierarchy();
}

TEST(Challenges, AllHaveANameOfTheirOwnAndKnownTextsAndUseEveryGoal) {
    ChallengePlayer player;
    std::set<std::string_view> names;
    std::set<std::string> kinds;
    for (const SkinSelector* challenge : Challenges()) {
        names.insert(ChallengeCompletionSave::ChallengeName(*challenge));
        const auto* goal = challenge->GetSkinItem<SkinItem_ChallengeGoalBase>(goalItem);
        ASSERT_TRUE(goal);
        // Through the dereferenced base pointer typeid gives the concrete goal class, so
        // challenges with the same kind of goal add a single entry.
        kinds.insert(typeid(*goal).name());
        const std::string texts = goal->GetMissionText(true).append(goal->GetProgressionText());
        // Rejects raw text in either string: a localisation id, an XXX or YYY that was not filled
        // in, or an opening bracket.
        EXPECT_THAT(texts, testing::Not(testing::ContainsRegex("Challenge_|XXX|YYY|\\[")));
    }
    EXPECT_EQ(Challenges().size(), Scene::Main().Find<SkinLibrary>(true)->List("challenges").skins.size());
    // The set drops duplicates, so the sizes agree only if no two challenges share a name.
    EXPECT_EQ(names.size(), Challenges().size());
    EXPECT_FALSE(names.contains(""));
    EXPECT_EQ(kinds.size(), 8u);
    EXPECT_THAT(player.host.errors, IsEmpty());
}

TEST(Challenges, EachChangesJustTheRulesThatItTellsAndLeavingBringsBackTheNormalGame) {
    // An upgrade must not undo a challenge's balls.
    ChallengePlayer player(1, R"({"TKRC_PermanentBonusPopUp": {"enabled": true}})");
    // The baseline is read once, in endless mode; each challenge is compared with it on its cover
    // and again after leaving.
    player.Go("Mode.Endless");
    const auto normal = RulesInForce();
    std::set<std::string> used;
    for (int index = 0; index < std::ssize(Challenges()); ++index) {
        SCOPED_TRACE(fmt::format("challenge {}, {}", index,
                                 ChallengeCompletionSave::ChallengeName(*Challenges()[index])));
        player.Enter(index);
        std::set<std::string> changed;
        std::set<std::string> told;
        for (const auto& [rule, value] : RulesInForce()) {
            // Only a value that differs counts, so a challenge that tells a rule but sets it to
            // its normal value fails the comparison with told.
            if (value != normal.at(rule)) changed.insert("Challenge_Rule_" + rule);
            if (rule.ends_with("Speed")) {
                EXPECT_GE(value, normal.at(rule))
                    << rule << " is below NormalRules' in assets/skins/rules.json, and its text promises \""
                    << Localisation::GetString("Challenge_Rule_" + rule) << '"';
            }
        }
        for (const auto& line : SkinManager::Instance()
                                    ->GetSkinItem<SkinItem_ChallengeGoalBase>(goalItem)
                                    ->modifiers->modifiers) {
            told.insert(line.localisationId);
        }
        EXPECT_EQ(changed, told)
            << "the rules that differ from NormalRules', and the rules that its text tells";
        // This moves ids out of changed, so it has to come after the comparison above.
        used.merge(changed);

        // The first Back leaves the cover for the list, the second the list for the menu, where
        // the next Enter has to start.
        player.Go("ChallengeCover.Back");
        player.Go("Challenges.Back");
        EXPECT_EQ(RulesInForce(), normal);
        EXPECT_TRUE(GameModeManager::IsCurrent("Classic"));
        EXPECT_TRUE(ScoreManager::Instance()->saveBestScore);
        EXPECT_FALSE(BallMovementManager::Instance()->disableGameOverAtDeath);
    }
    // The ids in used are built from the keys of normal, so equal sizes mean that each rule is
    // changed by at least one challenge.
    EXPECT_EQ(used.size(), normal.size());
}

TEST(Challenges, AWinClearsTheBoardIsCountedOnceAndLeavesTheBestScoreAlone) {
    ChallengePlayer player;
    // The same challenge is won twice, and the count of completed ones has to read 1 after both
    // passes.
    for (int time = 0; time < 2; ++time) {
        player.Enter(0);
        player.Tap("Screen");
        player.Wait(2);
        ASSERT_THAT(BlockManager::Instance()->Blocks(), testing::Not(IsEmpty()));
        ScoreManager::Instance()->AddScore(500);
        // The two waits fall on either side of the pause's end: after 2.9 s the board is empty and
        // nothing can be tapped, and by 3.5 s the list is back with the win counted.
        player.Wait(2.9);
        EXPECT_THAT(BlockManager::Instance()->Blocks(), IsEmpty());
        EXPECT_THAT(ReachableControls(), IsEmpty());
        player.Wait(0.6);
        EXPECT_EQ(ChallengeManager::Instance()->ChallengeCompletedCount(), 1);
        player.Go("Challenges.Back");
    }
    // The player was given no saved values, so a key with this prefix would come from the play
    // itself.
    for (const auto& saved : Preferences::All())
        EXPECT_FALSE(saved.first.starts_with("BestScore")) << saved.first;
}

TEST(Challenges, ADeathIsConfirmedOnceAndOffersAnotherTryWhicheverWayItEnds) {
    for (const bool continued : {false, true}) {
        SCOPED_TRACE(continued);
        ChallengePlayer player;
        int confirmations = 0;
        ContinueManager::onGameOverConfirmed.Subscribe(&player, [&] { ++confirmations; });
        // Without a video to offer, the first death is final at once.
        player.SetAdsEnabled(continued);
        player.Enter(1);
        player.Tap("Screen");
        Die(player);
        if (continued) {
            ContinueManager::Instance()->Continue();
            Die(player);
        } else {
            // Only the death without a continue needs this tap. Both ways have to arrive at the
            // challenge's pop-up, whose Start button begins the next try.
            player.Go("Screen");
        }
        EXPECT_EQ(confirmations, 1);
        EXPECT_THAT(VisibleTexts(), Contains("Challenge 01"));

        player.Go("ChallengePopUp.Start");
        player.Tap("Screen");
        player.Wait(2);
        // Two seconds into the new try the snake has moved and blocks are there, so the death has
        // left neither of them stopped.
        EXPECT_GT(BallSnakeManager::Player()->DistanceTraveled(), 5);
        EXPECT_THAT(BlockManager::Instance()->Blocks(), testing::Not(IsEmpty()));
        EXPECT_THAT(player.host.errors, IsEmpty());
    }
}

TEST(Challenges, TheBadgeComesAfterTwoGamesAndGoesWithAVisitOrTheLastWin) {
    ChallengePlayer player;
    for (int game = 0; game < 2; ++game) {
        // Seen after no game and then after one; the second game ends only with the loop.
        EXPECT_FALSE(BadgeShown());
        player.Tap("Screen");
        Die(player);
        player.Go("Screen");
    }
    EXPECT_TRUE(BadgeShown());
    player.Go("Menu.Challenges");
    player.Go("Challenges.Back");
    EXPECT_FALSE(BadgeShown());

    for (const bool allWon : {false, true}) {
        for (const SkinSelector* challenge : Challenges()) {
            // The first pass leaves just the last challenge open, and the second completes that
            // one too.
            if (allWon || challenge != Challenges().back())
                ChallengeCompletionSave::SetChallengeCompleted(
                    ChallengeCompletionSave::ChallengeName(*challenge));
        }
        // The completions are written straight to the save, so the badge is judged on a fresh
        // launch that reads them.
        player.Quit();
        player.Launch();
        player.Wait(1);
        EXPECT_EQ(BadgeShown(), !allWon);
    }
}

TEST(Challenges, TheListHasATileForEachShippedOneAndCountsTheWinsKept) {
    ChallengePlayer player;
    const std::size_t shipped = Scene::Main().Find<SkinLibrary>(true)->List("challenges").skins.size();
    // A span, not a view: clang 14 cannot read libstdc++ 12's views.
    for (const SkinSelector* challenge : std::span(Challenges()).subspan(1))
        ChallengeCompletionSave::SetChallengeCompleted(ChallengeCompletionSave::ChallengeName(*challenge));
    player.Quit();
    player.Launch();
    player.Wait(1);
    player.Go("Menu.Challenges");
    // The first challenge is the one left open: a list of 20 would show 19/20.
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("{}/{}", shipped - 1, shipped)));
    // Runs one index past the end, where no tile may exist.
    for (std::size_t index = 0; index <= shipped; ++index)
        EXPECT_EQ(FindControl(fmt::format("Challenge.{}", index)) != nullptr, index < shipped) << index;
}

}  // namespace
}  // namespace coilrun
