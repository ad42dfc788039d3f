/*
 * Checks the figures that the achievement manager gathers from game events and login days, and the
 * conditions that turn such figures into a percentage and a line of text. Events are raised by
 * hand, without a game being played. The figures outlast a relaunch, which the login test relies
 * on, and the conditions are fed by writing the stored values directly.
 */
#include <climits>

#include "engine/storage/preferences.h"
#include "framework/continue/continue_manager.h"
#include "framework/game/game.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/pieces/block_kinds.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/placement_manager.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/conditions.h"
#include "progression/challenges/challenge_manager.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using Figures = AchievementManager;

template <class Kind>
class Unseen : public Kind {
    // Lets a block get its value in a bare scene, without what its kind does in answer to a
    // change.
    void OnValueChange() override {}
};

class AchievementsTest : public EngineTest {
protected:
    void Launch() {
        Make<Game>();
        Make<PlacementManager>();
        Make<AchievementManager>();
        Wake();
    }

    void RelaunchAfterDays(int days) {
        // The clock moves on before the relaunch, because the day is counted at launch. A day has
        // 86400 seconds.
        host.Advance(days * 86400.0);
        Relaunch();
        Launch();
    }

    template <class Kind>
    static void Destroy(int startValue) {
        SceneObject& object = Create();
        // Switched off before the block is added, so the block takes no part in the scene and the
        // raised event alone reports its end.
        object.SetActive(false);
        auto& block = object.Add<Unseen<Kind>>();
        block.SetStartValue(startValue);
        Block::onBlockKilled.Raise(block);
    }
};

TEST_F(AchievementsTest, CountsGamesBallsRivalsAndBlocks) {
    Launch();
    ContinueManager::onRunCredited.Raise();
    LevelManager::onLevelCompleted.Raise();
    // A challenge is counted by the confirmation that ends it.
    ChallengeManager::onChallengeCompleted.Raise(true);
    // The level and the credited run make one each, and the event of the challenge adds none.
    EXPECT_EQ(Figures::PlayCount(), 2);

    BallSnake::onVSPlayerEaten.Raise();
    EXPECT_EQ(Figures::VSPlayerEatenCount(), 1);
    BallSnake::onBallEatenByPlayer.Raise(4);
    EXPECT_EQ(Figures::BallEatenCount(), 4);
    // 4 + INT_MAX would overflow, so the count has to stop at the largest int.
    BallSnake::onBallEatenByPlayer.Raise(INT_MAX);
    EXPECT_EQ(Figures::BallEatenCount(), INT_MAX);

    Destroy<FuryBlock>(45);
    Destroy<FuryBlock>(40);
    Destroy<Block>(50);
    EXPECT_EQ(Figures::BlockDestroyedCount(), 3);
    // The later 40 does not lower the best of 45, and the 50 belongs to a plain block, which
    // counts towards the total alone.
    EXPECT_EQ(Figures::FuryBlockMaxValue(), 45);
}

TEST_F(AchievementsTest, CountsEachDayOnceAndNoticesTwoInARow) {
    Launch();
    // A second launch on the same day, which must not count.
    RelaunchAfterDays(0);
    EXPECT_EQ(Figures::LoginDayCount(), 1);
    RelaunchAfterDays(3);
    EXPECT_EQ(Figures::LoginDayCount(), 2);
    EXPECT_FALSE(Figures::LoginTwoConsecutiveDays());
    RelaunchAfterDays(1);
    // The gap after the two days in a row adds a fourth day and does not take the finding back.
    RelaunchAfterDays(2);
    EXPECT_EQ(Figures::LoginDayCount(), 4);
    EXPECT_TRUE(Figures::LoginTwoConsecutiveDays());
}

TEST_F(AchievementsTest, ConditionsTellTheirShareAndWhatIsLeft) {
    Launch();
    const auto& play = Make<SkinItem_AchievementDonePercent_PlayCount>();
    const auto& fury = Make<SkinItem_AchievementDonePercent_FuryBlock>();
    const auto& level = Make<SkinItem_AchievementDonePercent_ReachLevel>();
    const auto& place = Make<SkinItem_AchievementDonePercent_ReachVSPlace>();
    const auto& score = Make<SkinItem_AchievementDonePercent_ScoreInEndless>();
    // Shares are rounded down, so 100 appears only when the goal is met: 2 of 3 games give 66, and
    // level 5 on the way from 1 to 10 gives 4 / 9, or 44. The extreme counts check the limits,
    // since 3 - INT_MIN would overflow. Rows run in order and their values stay stored, so the
    // "Unrelated" row, which leaves "BestPlacement" unset, has to come before those that set it.
    const struct {
        const AchievementCondition& condition;
        const char* key;
        int stored;
        int percent;
        const char* status;
    } cases[] = {
        {play, "Achievement_PlayCount", 2, 66, "1 remaining"},
        {play, "Achievement_PlayCount", INT_MAX, 100, "0 remaining"},
        {play, "Achievement_PlayCount", INT_MIN, 0, "3 remaining"},
        {fury, "Achievement_FuryBlockMaxValue", 0, 0, "No Star Block destroyed yet"},
        {fury, "Achievement_FuryBlockMaxValue", 45, 90, "Best = 45pt"},
        {level, "Level", 1, 0, "Current Level = 1"},
        {level, "Level", 5, 44, "Current Level = 5"},
        {place, "Unrelated", 0, 0, "Never placed in VS"},
        {place, "BestPlacement", 2, 98, "Best = 2nd"},
        {place, "BestPlacement", 1, 100, "Best = 1st"},
        {score, "BestScore", 999, 99, "Best = 999pt"},
    };
    for (const auto& each : cases) {
        Preferences::SetInt(each.key, each.stored);
        EXPECT_EQ(each.condition.GetAchievementDonePercent(), each.percent) << each.status;
        EXPECT_THAT(each.condition.GetMissionText(),
                    testing::EndsWith(fmt::format("\n<color=green>{}</color>", each.status)));
    }
}

TEST_F(AchievementsTest, AConditionWithNothingToDoIsDone) {
    Launch();
    auto& balls = Make<SkinItem_AchievementDonePercent_BallEaten>();
    auto& level = Make<SkinItem_AchievementDonePercent_ReachLevel>();
    auto& place = Make<SkinItem_AchievementDonePercent_ReachVSPlace>();
    // Each goal is met from the start: no balls, the first level, the last place. The distance to
    // cover is 0 in each, so a plain division for the share would divide by zero.
    balls.ballEatenNeeded = 0;
    level.levelToReach = 1;
    place.vsPlaceToReach = PlacementManager::Instance()->placesCount;
    EXPECT_EQ(balls.GetAchievementDonePercent(), 100);
    EXPECT_EQ(level.GetAchievementDonePercent(), 100);
    EXPECT_EQ(place.GetAchievementDonePercent(), 100);
}

}  // namespace
}  // namespace coilrun
