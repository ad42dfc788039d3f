/*
 * Raises a level's completion and checks what answers it, how long that takes and whether the
 * points are banked. A row of LevelEnd sets the cohorts and the join. The end and the video panel
 * both write into one string, so a second answer of either kind would lengthen it. The wait is
 * bracketed from both sides and then watched for ten seconds more.
 */
#include "engine/host/wall_clock.h"
#include "features/races/older/daily_race_level_end_manager.h"
#include "features/races/older/leaderboard_timer_manager.h"
#include "gameplay/leveling/game_actions.h"
#include "gameplay/leveling/leaderboard_events.h"
#include "kits/remote/cohorts.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

struct LevelEnd {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* records;
    bool joined;
    float seconds;
    const char* answer;
    /// Whether the race's board is told to bank the level's points, in the frame that saves the level.
    bool banked;
};

class LevelEndTest : public SdkTest, public ::testing::WithParamInterface<LevelEnd> {};

TEST_P(LevelEndTest, IsAnsweredOnceAfterItsWait) {
    const LevelEnd& end = GetParam();
    Make<ABTestConfigPuller>();
    Make<DailyRaceLevelEndManager>();
    InitializeSdk(end.records);
    RunFrames();
    if (end.joined) LeaderboardTimerManager::SetPlayerLastRecordedDate(WallClock::Now());
    std::string answers;
    int banks = 0;
    GameActions::OnLevelCompletedEnd.Subscribe(this, [&] { answers += "end"; });
    GameActions::SetRewardedVideoPanelVisible.Subscribe(this, [&] { answers += "panel"; });
    LeaderboardEvents::LeaderboardActivateEvent.Subscribe(this, [&] { ++banks; });

    GameActions::OnLevelCompletedBegin.Raise();
    // Counted before a frame has run: the banking happens inside the raise, ahead of the wait.
    EXPECT_EQ(banks, end.banked ? 1 : 0);
    RunFor(end.seconds - 0.1f);
    EXPECT_EQ(answers, "");
    RunFor(0.2f);
    EXPECT_EQ(answers, end.answer);
    RunFor(10);
    EXPECT_EQ(answers, end.answer);
    EXPECT_EQ(banks, end.banked ? 1 : 0);
}

constexpr const char* video = R"({"QXDailyRaceRewardedVideoCohort": {"RewardedVideoActive": true}})";
constexpr const char* noRace = R"({"QXDailyRaceCohort": {"IsActive": false}})";

// A joined player gets the end after five seconds, or the panel after 1.5 when the video is on.
// Without a join the video cohort changes nothing, and with the race off the join does not either.
INSTANTIATE_TEST_SUITE_P(, LevelEndTest,
                         ::testing::Values(LevelEnd{"NotJoined", video, false, 1.5f, "end", false},
                                           LevelEnd{"RaceOff", noRace, true, 1.5f, "end", false},
                                           LevelEnd{"Joined", "{}", true, 5, "end", true},
                                           LevelEnd{"JoinedWithVideo", video, true, 1.5f, "panel", true}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace coilrun
