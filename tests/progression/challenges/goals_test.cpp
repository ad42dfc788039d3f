#include "gameplay/board_fixture.h"
#include "kits/localisation/localisation.h"
#include "kits/skin/skin_items.h"
#include "progression/challenges/counting_goals.h"
#include "progression/challenges/event_goals.h"
#include "support/allocations.h"

namespace coilrun {
namespace {

class GoalTest : public BoardTest {
protected:
    // The expected texts below are English, so the language must not depend on the machine that
    // runs them.
    GoalTest() { Localisation::SetDefaultLanguageCode("en"); }

    void Begin(SkinItem_ChallengeGoalBase& goal) {
        Play();
        goal.NotifyChallengeStart();
    }

    /// As the completion checker does.
    void Drive(SkinItem_ChallengeGoalBase& goal, int frames) {
        // The frame comes first, so that the update judges the board as that frame left it.
        for (; frames > 0; --frames) {
            RunFrames();
            goal.NotifyUpdateChallenge();
        }
    }

    void Break(int value) {
        // The block is killed outright, with no pushing by the snake, so its value alone decides
        // whether it counts.
        spawner.SpawnBlock(0, 3, value);
        BlockAt(0, 3)->Kill(&player);
    }
};

TEST(TimeText, CountsDownToZeroOnlyAtTheEnd) {
    // Seconds round up, and the carry reaches the minutes: 59.5 gives 01:00. A remainder as small
    // as 0.005 already reads as zero, while 0.01 still shows a second.
    const std::pair<float, const char*> cases[] = {{0, "00:00"},    {0.005f, "00:00"}, {0.01f, "00:01"},
                                                   {0.5f, "00:01"}, {30, "00:30"},     {59.5f, "01:00"},
                                                   {90, "01:30"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimedGoal::GetTimeInMinutesAndSeconds(seconds), text);
}

TEST_F(GoalTest, OnlyDearEnoughBlocksCountAndOnlyDuringTheChallenge) {
    auto& goal = Make<SkinItem_ChallengeGoal_BreakBlock>();
    goal.blockCount = 2;
    Begin(goal);
    Break(49);
    EXPECT_EQ(goal.GetProgressionText(), "2 blocks of 50+ to go");
    Break(50);
    EXPECT_EQ(goal.GetProgressionText(), "1 block of 50+ to go");

    goal.NotifyChallengeEnd();
    Break(50);
    EXPECT_FALSE(goal.CheckIfChallengeCompleted());

    // The first try left one block to go. Had that count survived, the next break would complete
    // the goal.
    goal.NotifyChallengeStart();
    Break(50);
    EXPECT_FALSE(goal.CheckIfChallengeCompleted()) << "a second try begins afresh";
    Break(51);
    EXPECT_TRUE(goal.CheckIfChallengeCompleted());
    EXPECT_EQ(goal.GetProgressionText(), "");
}

TEST_F(GoalTest, AScoreReachedInTimeStopsTheClockButOneInTheLastFrameIsTooLate) {
    auto& goal = Make<SkinItem_ChallengeGoal_ScoreXInYTime>();
    // At sixty frames a second, 30 frames take 0.5 s and leave 0.01 s, which still reads 00:01;
    // the 31st passes the limit.
    goal.time = 0.51f;
    Begin(goal);
    Drive(goal, 30);
    score.SetScore(100);
    EXPECT_EQ(goal.GetProgressionText(), "100/100 00:01");
    ASSERT_TRUE(goal.CheckIfChallengeCompleted());
    // This report stops the clock. Without it, the five frames that follow would overrun the limit
    // and spoil the success.
    goal.NotifyChallengeCompleted(true);
    Drive(goal, 5);
    EXPECT_TRUE(goal.CheckIfChallengeSuccessfull());

    goal.NotifyChallengeStart();
    Drive(goal, 31);
    EXPECT_TRUE(goal.CheckIfChallengeCompleted());
    EXPECT_FALSE(goal.CheckIfChallengeSuccessfull());
}

TEST_F(GoalTest, ArrivingInTheLastFrameWins) {
    auto& goal = Make<SkinItem_ChallengeGoal_TravelXInYTime>();
    goal.distance = 0.5f;
    // Shorter than one frame, so the single update below finds the time spent and the distance
    // covered together; here, unlike with the score, the tie is won.
    goal.time = 0.001f;
    Begin(goal);
    RunFor(0.5f);
    Drive(goal, 1);
    EXPECT_TRUE(goal.CheckIfChallengeCompleted() && goal.CheckIfChallengeSuccessfull());
    EXPECT_EQ(goal.GetMissionText(), "Climb 0.5m in 00:00");
}

TEST_F(GoalTest, DyingIsNoGameOverOnlyWhileTheGoalIsToDie) {
    auto& goal = Make<SkinItem_ChallengeGoal_DieQuick>();
    Begin(goal);
    EXPECT_EQ(goal.GetProgressionText(), "5 to lose 00:30");
    player.Cut(*player.MainBall());
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_TRUE(goal.CheckIfChallengeCompleted() && goal.CheckIfChallengeSuccessfull());

    goal.NotifyChallengeEnd();
    // The cut left no snake to cut again, so it needs a ball before the second death.
    player.SetBallAmount(1);
    player.Cut(*player.MainBall());
    EXPECT_TRUE(game.IsGameOver());
}

TEST_F(GoalTest, TheBestScoreGoalHidesZeroAndNeverEnds) {
    auto& goal = Make<SkinItem_ChallengeGoal_BestScore>();
    Begin(goal);
    EXPECT_EQ(goal.GetProgressionText(), "");
    score.SetScore(9000);
    EXPECT_EQ(goal.GetProgressionText(), "9000");
    EXPECT_FALSE(goal.CheckIfChallengeCompleted());
}

TEST_F(GoalTest, RuleLinesFollowTheMissionAndTakeOnlyIntItems) {
    auto& goal = Make<SkinItem_ChallengeGoal_Score>();
    auto& five = Make<SkinItem_Int>();
    five.value = 5;
    goal.modifiers = Make<ChallengeLocalisedMissionTextModifiers>();
    // [0] is filled in at both places, but [1] points at a colour and stays as written. The second
    // entry is a localisation key and comes out as its text.
    goal.modifiers->modifiers = {{"[0] of [1] or [0]", {five, Make<SkinItem_Color>()}},
                                 {"Challenge_Rule_DisableFury", {}}};
    const SkinItem_ChallengeGoalBase& item = goal;
    EXPECT_EQ(item.GetMissionText(false), "Score 10 points");
    EXPECT_EQ(item.GetMissionText(true), "Score 10 points\n- 5 of [1] or 5\n- No star blocks");
}

TEST_F(GoalTest, ProgressionTextsAllocateNothing) {
    auto& die = Make<SkinItem_ChallengeGoal_DieQuick>();
    auto& travel = Make<SkinItem_ChallengeGoal_TravelXInYTime>();
    Begin(die);
    die.GetMissionText();
    EXPECT_EQ(AllocationsDuring([&] {
                  die.GetProgressionText();
                  travel.GetProgressionText();
              }),
              0u);
}

}  // namespace
}  // namespace coilrun
