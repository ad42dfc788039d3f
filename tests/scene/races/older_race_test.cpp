/*
 * Checks the race that closes at 21:00 each day: joining, banking a level's points with or without
 * the video offer, the reset, the card with the last rank, and the weekly strip. Points are sent
 * as events during a level and banked when the level is completed, and a counter on
 * OnLevelCompletedEnd shows that the level ends exactly once whichever way the offer goes. Tests
 * place the clock close to the reset or beyond it, or relaunch on a later day, to see what carries
 * over. Several write the preferences directly, after quitting the game, to begin from a given
 * store.
 */
#include <climits>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "features/races/older/leaderboard_gameplay_ui.h"
#include "features/races/older/leaderboard_logic_manager.h"
#include "features/races/older/weekly_race_showcase.h"
#include "gameplay/leveling/game_actions.h"
#include "gameplay/leveling/leaderboard_access.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/names/username_manager.h"
#include "race_test.h"

namespace coilrun {
namespace {

constexpr const char* withVideo = R"({"QXDailyRaceRewardedVideoCohort": {"RewardedVideoActive": true}})";

class OlderRaceTest : public RaceTest {
protected:
    // Leaves the board closed and the menu in front, ready for the tap that starts a level.
    void Join() {
        Tap("Menu.Race");
        Tap("Race.Join");
        Tap("Race.Close");
    }

    /// Ends a level that earned those points, at that time when one is given, and waits for the offer.
    void FinishLevel(int points, std::string_view time = {}, double seconds = 4) {
        levelEnds = 0;
        // Dropping the earlier subscription first keeps a second call in the same test from
        // counting each end twice.
        GameActions::OnLevelCompletedEnd.Unsubscribe(this);
        GameActions::OnLevelCompletedEnd.Subscribe(this, [this] { ++levelEnds; });
        Tap("Screen", 0.1);
        // Points are earned before the clock moves and the level completes after it, so a level
        // can earn in one race and finish as that race closes.
        LeaderboardEvents::SendPointsEarnedEvent({.PointCount = points});
        if (!time.empty()) SetClock(time);
        LevelManager::Instance()->NotifyLevelCompleted();
        player.Wait(seconds);
    }

    static int Score() { return LeaderboardAccess::PlayerLeaderboardScore(); }
    static int Rank() { return LeaderboardAccess::PlayerLeaderboardRank(); }
    static auto& Board() { return *LeaderboardLogicManagerRecyclableOld(); }

    int levelEnds = 0;
};

TEST_F(OlderRaceTest, EveryWayThroughTheOfferEndsTheLevelOnce) {
    const auto watchFor = [this](double seconds) {
        Tap("Race.Video", seconds);
        Tap("Ad.Close", 0.1);
    };
    // Seconds count from the end of FinishLevel, which has already waited 4. Waiting it out takes
    // 4.5 more, 8.5 in all: 1.5 until the panel opens, 2 of banking and 5 of offer. A zero means
    // that the level ends at once. A video watched long enough doubles 40 to 80; one closed after
    // a second leaves 40.
    const struct {
        const char* way;
        std::function<void()> choose;
        int banked;
        double secondsToTheEnd;
    } cases[] = {
        {"waits", [] {}, 40, 4.5},
        {"taps", [&] { Tap("Race.Skip", 0); }, 40, 0},
        {"cuts the video short", [&] { watchFor(1); }, 40, 0},
        {"watches past the five seconds", [&] { watchFor(20); }, 80, 2.4},
        {"starts the video at the last moment",
         [&] {
             // Leaves 0.2 seconds of the offer. The video then has to hold off the end that was
             // about to come.
             player.Wait(4.3);
             watchFor(4);
         },
         80, 2.4},
        {"has no video",
         [&] {
             player.SetAdsEnabled(false);
             Tap("Race.Video", 0);
         },
         40, 0},
        {"is overtaken by 21:00", [&] { SetClock("2027-03-03T20:59:59"); }, 0, 0},
    };
    Launch(withVideo);
    Join();
    for (const auto& path : cases) {
        SCOPED_TRACE(path.way);
        Launch(withVideo);
        player.SetAdsEnabled(true);
        LeaderboardAccess::SetPlayerLeaderboardScore(0);
        FinishLevel(40);
        path.choose();
        player.SetAdsEnabled(false);
        // The end must fall within 0.2 seconds either side of the stated time: not yet here, and
        // once after the next 0.4.
        if (path.secondsToTheEnd > 0) {
            player.Wait(path.secondsToTheEnd - 0.2);
            EXPECT_EQ(levelEnds, 0);
        }
        player.Wait(0.4);
        EXPECT_EQ(levelEnds, 1);
        // Long enough for a timer left over from the offer to fire and end the level a second
        // time.
        player.Wait(8);
        EXPECT_EQ(levelEnds, 1);
        EXPECT_EQ(Score(), path.banked);
        EXPECT_FALSE(Shows("Daily Race"));
    }
}

TEST_F(OlderRaceTest, ALevelThatEndsAsTheRaceClosesPutsNothingIntoADayNotJoined) {
    // The reset comes 1.5 s before 21:00; the panel would open 1.5 s after the level's end and bank for 2 s.
    const struct {
        const char* time;
        double secondsToTheEnd;
    } cases[] = {{"2027-03-03T20:59:58.800", 1.5}, {"2027-03-03T20:59:56", 2.5}};
    for (const auto& level : cases) {
        SCOPED_TRACE(level.time);
        SetClock("2027-03-03T12:00:00");
        Quit();
        // No card of the race before to dismiss.
        player.Store("PlayerLeaderboardLastRank", INT_MAX);
        Launch(withVideo);
        Join();
        FinishLevel(40, level.time, level.secondsToTheEnd - 0.1);
        EXPECT_EQ(levelEnds, 0);
        player.Wait(0.2);
        EXPECT_EQ(levelEnds, 1);
        EXPECT_FALSE(FindControl("Race.Video"));
        player.Wait(8);
        EXPECT_EQ(levelEnds, 1);
        EXPECT_EQ(Score(), 0);
    }
}

TEST_F(OlderRaceTest, ARaceThatEndedWhileTheGameWasClosedShowsItsRankAndTheNextStartsFromNothing) {
    SetClock("2027-12-31T22:00:00");
    Launch(withVideo);
    Join();
    // Index 9 is the tenth place. Earning exactly those points creates a tie.
    const int tenth = Board().league.PlayerDataHolder.LeaderboardDataPlayers[9].Points;
    FinishLevel(tenth);
    const int rank = Rank();
    const auto& opponents = Board().league.PlayerDataHolder.LeaderboardDataPlayers;
    // The list holds the opponents without the player, so the one just above rank r is at r - 2
    // and the one just below at r - 1. A tie goes to the opponent: level with the tenth alone, the
    // player would be 11th.
    EXPECT_EQ(opponents[rank - 2].Points, tenth);
    EXPECT_LT(opponents[rank - 1].Points, tenth);

    // Joined after 21:00 on 31 December, the race runs until 21:00 on New Year's Day, half a
    // minute before this.
    SetClock("2028-01-01T21:00:30");
    const std::string card = fmt::format("You placed \n#{}\n in your last race!", rank);
    // A visit that never opens the board leaves the card for the next.
    Launch(withVideo);
    Launch(withVideo);
    Tap("Menu.Race");
    EXPECT_TRUE(Shows(card));
    Tap("Race.LastPlacement");
    Tap("Race.Close");
    Launch(withVideo);
    Tap("Menu.Race");
    EXPECT_FALSE(Shows(card));
    Tap("Race.Join");
    EXPECT_EQ(Score(), 0);
    // Last place, with no points behind a thousand opponents.
    EXPECT_EQ(Rank(), 1001);
}

TEST_F(OlderRaceTest, ARankThatCannotBeAPlaceOnTheBoardShowsNoCard) {
    // Places run from 1 to 1001, so 1002 is the first beyond the board. The empty value stands for
    // a store with no rank at all, traced as -1.
    for (const std::optional<int> rank : {std::optional(-7), std::optional(0), std::optional(INT_MAX),
                                          std::optional(1002), std::optional<int>()}) {
        SCOPED_TRACE(rank.value_or(-1));
        Quit();
        // A valid older rank is stored too, and it must not stand in for the unusable one: no card
        // may show, whatever its number.
        player.Store("PlayerLeaderboardLastRank", 17);
        if (rank) player.Store("PlayerLeaderboardRank", *rank);
        Launch("{}");
        Tap("Menu.Race");
        EXPECT_FALSE(Shows(fmt::format("You placed \n#{}\n in your last race!", rank.value_or(0))));
        EXPECT_THAT(VisibleTexts(), testing::Each(testing::Not(testing::HasSubstr("You placed"))));
        Tap("Race.Close");
        player.Quit();
        // Removed after quitting, so that the next row starts without anything this one saved.
        std::filesystem::remove(player.host.dataFolder / Preferences::fileName);
    }
}

TEST_F(OlderRaceTest, AResetThatPassedUnseenStillOpensTheNextRace) {
    // The night in between is an hour longer.
    SetClock("2027-10-30T21:10:00");
    Launch("{}");
    Join();
    LeaderboardAccess::SetPlayerLeaderboardScore(70);
    // 23 hours and 40 minutes later by the clock, but 24 hours and 40 minutes in real time. A
    // reset counted as 24 hours would already have cleared the 70 points.
    SetClock("2027-10-31T20:50:00");
    player.Wait(1);
    EXPECT_EQ(Score(), 70);

    // The clock jumps over 21:00, so no frame runs at the reset itself, and the race still has to
    // close.
    SetClock("2027-10-31T23:00:00");
    player.Wait(1);
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(Shows("#1001"));
    Tap("Menu.Race");
    Tap("Race.LastPlacement");
    EXPECT_TRUE(FindControl("Race.Join"));
}

TEST_F(OlderRaceTest, TheCardTellsTheFinalRankEvenIfTheBoardIsSortedJustAfterTheReset) {
    Launch("{}");
    Join();
    // The highest score puts the player first. After the reset the score is gone and a new sort
    // would give place 1001, so the card has to keep the rank from before.
    LeaderboardAccess::SetPlayerLeaderboardScore(INT_MAX);
    Board().SortUsers();
    SetClock("2027-03-03T21:00:00");
    player.RunFrame();
    Tap("Menu.Race", 1);
    EXPECT_TRUE(Shows("You placed \n#1\n in your last race!"));
}

TEST_F(OlderRaceTest, ARankThatCannotBeOneShowsNoCard) {
    for (const int stored : {0, -3, INT_MIN}) {
        SCOPED_TRACE(stored);
        Quit();
        // This is the rank the card itself shows, already filed as the last one, unlike the rank
        // of a race still to be closed.
        player.Store("PlayerLeaderboardLastRank", stored);
        Launch("{}");
        Tap("Menu.Race");
        EXPECT_FALSE(Shows(fmt::format("You placed \n#{}\n in your last race!", stored)));
        EXPECT_FALSE(FindControl("Race.LastPlacement"));
        EXPECT_TRUE(FindControl("Race.Join"));
    }
}

TEST_F(OlderRaceTest, TheCardIsUsedUpOnceSeenHoweverItCameOntoTheScreen) {
    const std::string card = "You placed \n#1001\n in your last race!";
    const struct {
        const char* way;
        const char* day;
        bool boardOpenAtTheReset;
        // Measured against the half second between reset and set-up: 1 opens the board after it, 0
        // before it.
        double untilTheBoardOpens;
    } ways[] = {
        {"the board opens after the set-up", "2027-03-03", false, 1},
        // The board is set up again half a second after the reset, on the board that is open by then.
        {"the board is open again before the set-up", "2027-03-04", true, 0},
    };
    for (const auto& [way, day, boardOpenAtTheReset, untilTheBoardOpens] : ways) {
        SCOPED_TRACE(way);
        SetClock(fmt::format("{}T20:00:00", day));
        Launch("{}");
        Join();
        if (boardOpenAtTheReset) Tap("Menu.Race");
        // Half a second past the reset at 20:59:58.5, so the single frame that follows carries it
        // out and closes a board that was open.
        SetClock(fmt::format("{}T20:59:59", day));
        player.RunFrame();
        EXPECT_FALSE(FindControl("Race.Close"));
        player.Wait(untilTheBoardOpens);
        Tap("Menu.Race", 1);
        EXPECT_TRUE(Shows(card));
        Tap("Race.LastPlacement");
        Tap("Race.Close");
        Launch("{}");
        Tap("Menu.Race");
        EXPECT_FALSE(Shows(card));
        EXPECT_TRUE(FindControl("Race.Join"));
        Tap("Race.Close");
    }
}

TEST_F(OlderRaceTest, EveryWonLevelCountsWithoutTheVideoToo) {
    // The README's remote.json leaves the video off.
    Launch("{}");
    Join();
    const int tenth = Board().league.PlayerDataHolder.LeaderboardDataPlayers[9].Points;
    // Five points short of the tenth place. The next level adds those 5, which ties with the tenth
    // opponent and gives rank 11.
    FinishLevel(tenth - 5, {}, 5.2);
    EXPECT_EQ(levelEnds, 1);
    EXPECT_EQ(Score(), tenth - 5);
    FinishLevel(5, {}, 5.2);
    EXPECT_EQ(Score(), tenth);
    EXPECT_EQ(Rank(), 11);
    EXPECT_FALSE(Shows("Daily Race"));
}

TEST_F(OlderRaceTest, ALevelsPointsAreSavedWithTheLevelAndCountOnce) {
    for (const char* records : {"{}", withVideo}) {
        SCOPED_TRACE(records);
        Quit();
        // Takes level, join and score back to a new player's, as the checks below expect level 2
        // and exactly 40 points in both rounds.
        PreferenceFile(player.host.dataFolder / Preferences::fileName)
            .Write({}, {"Level", "LastRecordedDate", "LeaderboardTotalScore", "PlayerLeaderboardLastRank"});
        Launch(records);
        Join();
        FinishLevel(40, {}, 0);
        // One frame after the level is won, long before the offer opens, level and points must
        // both be in the file.
        player.RunFrame();
        // What a kill now leaves.
        const PreferenceMap saved = PreferenceFile(player.host.dataFolder / Preferences::fileName).ReadAll();
        EXPECT_EQ(saved.at("Level"), PreferenceValue(2));
        EXPECT_EQ(saved.at("LeaderboardTotalScore"), PreferenceValue(40));
        // Compares pointers, which works because the loop holds the very constant.
        if (records == withVideo) {
            player.Wait(4);
            EXPECT_TRUE(Shows("+40"));
        }
        player.Wait(6);
        EXPECT_EQ(levelEnds, 1);
        EXPECT_EQ(Score(), 40);

        Launch(records);
        EXPECT_EQ(Score(), 40);
        // A level that earns nothing must add nothing, so points banked before the relaunch are
        // not paid out again.
        FinishLevel(0, {}, 10);
        EXPECT_EQ(levelEnds, 1);
        EXPECT_EQ(Score(), 40);
    }
}

TEST_F(OlderRaceTest, StarsFlyOnlyInLevelsAndAreUsedAgain) {
    Launch("{}");
    Join();
    const SceneObject& stars = Scene::Main().Find<LeaderboardGameplayUI>(true)->Object();
    // Sends one event per block, at x 2 and worth 5 points, and returns the star images showing.
    // Called with 0 it just reads them.
    const auto earn = [&](int blocks) {
        for (int i = 0; i < blocks; ++i) LeaderboardEvents::SendPointsEarnedEvent({{2, 0}, 5});
        return stars.GetAllInChildren<Image>();
    };
    Tap("Screen", 0);
    EXPECT_NEAR(earn(3).at(2)->Object().Position().x, 2, 0.01);
    player.Wait(1);
    EXPECT_THAT(earn(0), testing::IsEmpty());
    const int made = stars.ChildCount();
    EXPECT_EQ(earn(3).size(), 3u);
    // The stars that finished their flight still count as children, so an unchanged count means
    // that the second three reused them.
    EXPECT_EQ(stars.ChildCount(), made);

    Launch("{}");
    Tap("Mode.Endless");
    Tap("Screen", 0);
    EXPECT_EQ(LeaderboardEvents::PointEarnedEvent.SubscriberCount(), 0u);
}

TEST_F(OlderRaceTest, TheStripMarksTheWeekAndFollowsAJoin) {
    // A join is kept under the local midnight of its day, offset included. This one marks the
    // Monday.
    player.Store("JoinedDailyRaceOn2027-03-01T00:00:00.0000000+01:00", 1);
    Launch(R"({"QXWeeklyRaceCohort": {"IsActive": true}})");
    Tap("Menu.Race");
    const auto marks = [] {
        const auto& strip = *Scene::Main().Find<WeeklyRaceShowcase>();
        std::string text;
        for (const UIToggle* day : strip.DayToggles) {
            const bool joined = day->Object().Child(0).Child(0).Require<Image>().sprite == strip.FinishedMark;
            // A dot stands for a day not ticked, a plus for one joined and a minus for one that
            // passed without a join. On Wednesday, Tuesday is a minus, and joining turns Wednesday
            // from a dot into a plus.
            text += day->Object().GetInChildren<Label>()->Text() + (!day->IsOn() ? "." : joined ? "+" : "-");
        }
        return text;
    };
    EXPECT_EQ(marks(), "Mon+Tue-Wed.Thu.Fri.Sat.Sun.");
    Tap("Race.Join");
    EXPECT_EQ(marks(), "Mon+Tue-Wed+Thu.Fri.Sat.Sun.");
}

TEST_F(OlderRaceTest, CohortsThatAreOffShowNothing) {
    Launch("{}");
    Tap("Menu.Race");
    EXPECT_FALSE(Shows("Mon"));
    // The strip needs its cohort switched on, while the race is there by default and leaves the
    // menu once its own cohort is off.
    Launch(R"({"QXDailyRaceCohort": {"IsActive": false}})");
    EXPECT_FALSE(FindControl("Menu.Race"));
}

TEST_F(OlderRaceTest, ThePlayerIsRenamedOnTheirOwnRow) {
    player.Store("PlayerUsername", std::string("Ann"));
    Launch("{}");
    Tap("Menu.Race");
    Tap("Race.Join");
    Tap("Race.Name");
    // Typing adds to the name already there. The brackets must come out on the row as plain
    // characters and not be taken for a text style, and closing the board is enough to keep the
    // name.
    player.Type("<b>");
    Tap("Race.Close");
    EXPECT_EQ(UsernameManager::PlayerUsername(), "Ann<b>");
    Tap("Menu.Race");
    EXPECT_TRUE(Shows("Ann<b>"));
}

}  // namespace
}  // namespace coilrun
