/*
 * Plays the daily race from its panel through the paying video to the end of the run, and checks
 * what the race leaves behind: mode, board skin, score, seed and the record of the day. The
 * fixture's helpers start and end a run, while the tests move the clock and edit the preference
 * file between launches. Race results are read through static queries that refer to today, so
 * where the clock stands when a run starts and ends decides which day they describe. The file is
 * edited while the game is closed, and the next launch reads it.
 */
#include <limits>

#include "features/races/newer/daily_race_manager_v2.h"
#include "framework/modes/game_mode_manager.h"
#include "framework/score/score_manager.h"
#include "kits/skin/skin_user.h"
#include "race_test.h"

namespace coilrun {
namespace {

using Race = DailyRaceManagerV2;

constexpr const char* raceOn = R"({"TKRC_DailyRaceV2": {"enabled": true}})";

class NewerRaceTest : public RaceTest {
protected:
    /// From the open panel. The clock can be set while the video plays, in which the game stands still.
    void StartRun(const char* clockDuringTheVideo = nullptr) {
        // Ads are on just for the video that pays for the run, and off again before play goes on.
        player.SetAdsEnabled(true);
        player.Wait(0.5);
        Tap("DailyRace.Start", 3.3);
        if (clockDuringTheVideo) SetClock(clockDuringTheVideo);
        Tap("Ad.Close", 0.2);
        player.SetAdsEnabled(false);
    }

    // The score has to be in place before GameOver, which ends the run with it. The tap then
    // leaves the end screen, for the standings after a race or the menu after an ordinary run.
    void EndRunWith(int score) {
        ScoreManager::Instance()->SetScore(score);
        Game::Instance()->GameOver();
        player.Wait(0.7);
        Tap("Screen", 1);
    }

    static const Skin* BoardSkin() { return SkinManager::Instance()->GetSkin(SkinManager::boardLayer); }
};

TEST_F(NewerRaceTest, EveryModeAndItsBoardComeBackAfterARace) {
    player.Store("Level", 3);
    for (const char* tab : {"Mode.Levels", "Mode.Endless", "Mode.Color", "Mode.Versus"}) {
        SCOPED_TRACE(tab);
        Launch(raceOn);
        Tap(tab);
        // Mode and board are noted after the tab is chosen and before the race replaces both, so
        // they are what must come back.
        const Symbol mode = GameModeManager::Instance()->GameMode();
        const Skin* board = BoardSkin();
        Tap("Menu.DailyRace");
        StartRun();
        EXPECT_TRUE(GameModeManager::IsCurrent("Classic"));
        EXPECT_EQ(BoardSkin(), Race::Instance()->skin);

        EndRunWith(300);
        EXPECT_EQ(Race::TodaysScore(), 300);
        EXPECT_TRUE(Race::WasDailyRace());
        // Any change of skin applies the rules' mode again.
        SkinManager::Instance()->NotifySkinChange();
        EXPECT_TRUE(GameModeManager::IsCurrent(mode));
        EXPECT_EQ(BoardSkin(), board);
    }
}

TEST_F(NewerRaceTest, TheLastRaceRunCountsAndNoOtherRunDoes) {
    Launch(raceOn);
    Tap("Menu.DailyRace");
    StartRun();
    EndRunWith(700);
    EXPECT_TRUE(Shows("#1") && Shows("RETRY"));
    StartRun();
    EndRunWith(1);
    // The retry replaces the better result: 700 points gave place 1, and the 1 point scored
    // afterwards gives place 501. The ordinary run of 50 below then leaves today's score at 1.
    EXPECT_TRUE(Shows("#501"));

    Tap("DailyRace.Close");
    Tap("Screen", 0.1);
    EXPECT_FALSE(Race::WasDailyRace());
    EndRunWith(50);
    EXPECT_EQ(Race::TodaysScore(), 1);
}

TEST_F(NewerRaceTest, ARunPastMidnightCountsForTheDayWhoseBoardItPlayed) {
    // Midnight passes in the run, or while the video that pays for it plays and the game stands still.
    for (const bool duringTheVideo : {false, true}) {
        SCOPED_TRACE(duringTheVideo ? "during the video" : "during the run");
        SetClock("2027-02-28T23:50:00");
        Launch(raceOn);
        const int seed = Race::TodaysSeed();
        Tap("Menu.DailyRace");
        StartRun(duringTheVideo ? "2027-03-01T00:00:05" : nullptr);
        EXPECT_TRUE(Game::Instance()->IsGameStarted());
        if (!duringTheVideo) SetClock("2027-03-01T00:01:00");
        player.Wait(0.1);
        // While the run lasts, today's seed stays that of 28 February, although the clock already
        // shows 1 March.
        EXPECT_EQ(Race::TodaysSeed(), seed);

        EndRunWith(300);
        // With the run over, today moves on to 1 March. The 300 points belong to the day before,
        // so the new day has no score and its race is open.
        EXPECT_NE(Race::TodaysSeed(), seed);
        EXPECT_EQ(Race::TodaysScore(), 0);
        EXPECT_FALSE(Race::HasDoneDailyRace());
        EXPECT_TRUE(Shows("START RACE"));
    }
}

TEST_F(NewerRaceTest, ARaceDayComesBackAYearLaterOnlyInAStoreThatKnowsNoYear) {
    constexpr const char* raceDate = "DailyRace_LastRaceDate";
    constexpr const char* participationDate = "DailyRace_LastParticipationDate";
    enum class Visit { None, Launch, Retry };
    const struct {
        const char* store;
        PreferenceKeys datesLeftOut;
        PreferenceMap datesWritten;
        Visit onItsDay;
        bool raceOpen;
    } stores[] = {
        {"both dates", {}, {}, Visit::None, true},
        {"days alone, as before the dates were kept", {raceDate, participationDate}, {}, Visit::None, false},
        {"days alone, then a retry on the race day", {raceDate, participationDate}, {}, Visit::Retry, true},
        // As such a retry used to leave a store: only the run's day had its date.
        {"the participation's date alone", {raceDate}, {}, Visit::None, true},
        {"the race's date alone", {participationDate}, {}, Visit::None, true},
        // A date that cannot be read counts as absent, and the launch gives both days their dates.
        {"the race's day alone and a participation date that cannot be read, then a launch on the race day",
         {raceDate},
         {{participationDate, std::numeric_limits<int>::max()}},
         Visit::Launch,
         true},
    };
    // The race is run on 3 March 2027, day 62 of its year. In the leap year 2028 day 62 is 2 March
    // (31 + 29 + 2), so a store that holds the day without a date cannot tell the two apart.
    for (const auto& [store, datesLeftOut, datesWritten, onItsDay, raceOpen] : stores) {
        SCOPED_TRACE(store);
        Quit();
        // Clears the days and dates of the row before, so that each row begins with a race not yet
        // run.
        PreferenceFile(player.host.dataFolder / Preferences::fileName)
            .Write({},
                   {"DailyRace_LastRaceDay", "DailyRace_LastParticipationDay", raceDate, participationDate});
        SetClock("2027-03-03T12:00:00");
        Launch(raceOn);
        Tap("Menu.DailyRace");
        StartRun();
        EndRunWith(300);
        Quit();
        // Keys listed as changed but given no value are the dates this row does without; those in
        // datesWritten get the row's value instead.
        PreferenceKeys changed = datesLeftOut;
        for (const auto& [key, value] : datesWritten) changed.insert(key);
        PreferenceFile(player.host.dataFolder / Preferences::fileName).Write(datesWritten, changed);
        if (onItsDay == Visit::Launch) {
            Launch(raceOn);
            // On the race day itself the bare day is enough to count the race as done.
            EXPECT_TRUE(Race::HasDoneDailyRace());
            Quit();
        }
        if (onItsDay == Visit::Retry) {
            Launch(raceOn);
            EXPECT_TRUE(Race::HasDoneDailyRace());
            Tap("Menu.DailyRace");
            StartRun();
            EndRunWith(200);
            Quit();
        }
        // The same day of the year, 365 days on.
        SetClock("2028-03-02T12:00:00");
        Launch(raceOn);
        EXPECT_EQ(Race::HasDoneDailyRace(), !raceOpen);
        // The 300 points of 2027 are still taken for today's where the store knows no year;
        // otherwise the day starts from 0.
        EXPECT_EQ(Race::TodaysScore(), raceOpen ? 0 : 300);
    }
}

TEST_F(NewerRaceTest, TheSeedLastsTheLocalDayEvenWithTheRaceOff) {
    // The clocks go forward on this day, which in UTC began the evening before.
    SetClock("2027-03-28T00:10:00");
    Launch("{}");
    EXPECT_FALSE(FindControl("Menu.DailyRace"));
    const int seed = Race::TodaysSeed();

    // Another host seed would show in a race seed drawn anew at the second launch. An equal one
    // must have been kept from the first.
    ++player.host.seed;
    SetClock("2027-03-28T23:50:00");
    Launch("{}");
    EXPECT_EQ(Race::TodaysSeed(), seed);
    // Ten minutes remain when the clock is set, and it runs on through the launch, hence four
    // seconds less.
    EXPECT_EQ(Race::TimeBeforeNextDayAsString(), "00:09:56");
    SetClock("2027-03-29T00:00:00");
    player.RunFrame();
    EXPECT_NE(Race::TodaysSeed(), seed);
}

}  // namespace
}  // namespace coilrun
