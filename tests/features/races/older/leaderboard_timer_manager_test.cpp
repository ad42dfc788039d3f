/*
 * Pins down the daily race's clock, whose day turns at 21:00 local time, by setting the host's
 * wall clock and asking LeaderboardTimerManager about it. JoinAt leaves two records: a flag under
 * the calendar day, which the week view shows, and the moment of the join, from which
 * PlayerJoinedTodaysRace decides. Both outlive a relaunch, so a loop that needs an unjoined player
 * has to reset the date itself. Times are central European unless a test puts another zone on top.
 */
#include "features/races/older/leaderboard_timer_manager.h"

#include "gameplay/leveling/leaderboard_access.h"
#include "support/sdk_test.h"
#include "support/time_zone.h"

namespace coilrun {
namespace {

using namespace std::chrono;
using Timer = LeaderboardTimerManager;
using Status = WeeklyRaceStatus;

class RaceClockTest : public SdkTest {
protected:
    /// A local time.
    void SetClock(std::string_view time) { host.SetWallClock(ParseRoundTrip(time).value()); }
    // The clock is set first because both records are taken from the current time.
    void JoinAt(std::string_view time) {
        SetClock(time);
        Timer::SetTodayAs(Status::Joined);
        Timer::SetPlayerLastRecordedDate(WallClock::Now());
    }

    ScopedTimeZone zone{ScopedTimeZone::centralEurope};
};

// The next 21:00 is found on the local calendar, not by adding 24 hours. In central Europe the
// join of 27 March at 21:10 lasts 22 hours 50 minutes and that of 30 October 24 hours 50 minutes,
// as those nights lose and gain an hour.
TEST_F(RaceClockTest, AJoinHoldsUntilTheNext21OClock) {
    const struct {
        const char* what;
        const char* join;
        const char* lastMoment;
        const char* over;
    } cases[] = {
        {"a minute before", "2027-03-01T20:59:00", "2027-03-01T20:59:59", "2027-03-01T21:00:01"},
        {"over midnight", "2027-03-01T21:01:00", "2027-03-02T20:59:59", "2027-03-02T21:00:01"},
        {"a month's end", "2028-02-29T23:00:00", "2028-03-01T20:59:59", "2028-03-01T21:00:01"},
        {"a year's end", "2027-12-31T21:30:00", "2028-01-01T20:59:59", "2028-01-01T21:00:01"},
        {"clocks go forward", "2027-03-27T21:10:00", "2027-03-28T20:59:59", "2027-03-28T21:00:01"},
        {"clocks go back", "2027-10-30T21:10:00", "2027-10-31T20:59:59", "2027-10-31T21:00:01"},
    };
    for (const char* zoneRule : {ScopedTimeZone::centralEurope, ScopedTimeZone::pacific}) {
        const ScopedTimeZone other(zoneRule);
        for (const auto& day : cases) {
            SCOPED_TRACE(day.what);
            JoinAt(day.join);
            EXPECT_TRUE(Timer::PlayerJoinedTodaysRace());
            Relaunch();
            SetClock(day.lastMoment);
            EXPECT_TRUE(Timer::PlayerJoinedTodaysRace());
            SetClock(day.over);
            EXPECT_FALSE(Timer::PlayerJoinedTodaysRace());
        }
    }
}

TEST_F(RaceClockTest, DatesAreStoredWithTheOffsetOfTheirOwnMoment) {
    JoinAt("2027-03-28T22:00:05.25");
    EXPECT_EQ(Preferences::GetString("LastRecordedDate"), "2027-03-28T22:00:05.2500000+02:00");
    // The day's flag is keyed by its midnight, which lies before that morning's change of clocks:
    // hence +01:00 here, but +02:00 for the join at 22:00.
    EXPECT_EQ(Preferences::GetInt("JoinedDailyRaceOn2027-03-28T00:00:00.0000000+01:00"), 1);

    // The same moment seen from elsewhere: 22:00:05 at +02:00 is 20:00:05 UTC, or 13:00:05 at
    // -07:00.
    const ScopedTimeZone travelled(ScopedTimeZone::pacific);
    EXPECT_EQ(RoundTripText(Timer::GetPlayerLastRecordedDate()), "2027-03-28T13:00:05.2500000-07:00");
    // Before standard time, zones kept the mean time of their city, whose offset has seconds.
    for (const auto& [meanTime, text] : {std::pair{"LMT-0:09:21", "0227-02-01T20:59:00.0000000+00:09:21"},
                                         {"LMT+4:56:02", "0227-02-01T20:59:00.0000000-04:56:02"}}) {
        // Such zone strings count the offset westward, so LMT-0:09:21 is a zone ahead of UTC,
        // written +00:09:21.
        const ScopedTimeZone old(meanTime);
        const WallTime moment = ParseRoundTrip("0227-02-01T20:59:00").value();
        EXPECT_EQ(RoundTripText(moment), text);
        EXPECT_EQ(ParseRoundTrip(text), moment);
    }
    // Each time of the hour that comes twice as the clocks go back keeps its own side of the change.
    const std::array<const char*, 3> twice[] = {
        {ScopedTimeZone::centralEurope, "2030-10-27T00:30:00Z", "2030-10-27T02:30:00.0000000+02:00"},
        {ScopedTimeZone::centralEurope, "2030-10-27T01:30:00Z", "2030-10-27T02:30:00.0000000+01:00"},
        {ScopedTimeZone::eastern, "2030-11-03T05:30:00Z", "2030-11-03T01:30:00.0000000-04:00"},
        {ScopedTimeZone::eastern, "2030-11-03T06:30:00Z", "2030-11-03T01:30:00.0000000-05:00"},
        {ScopedTimeZone::lordHowe, "2030-04-06T14:45:00Z", "2030-04-07T01:45:00.0000000+11:00"},
        {ScopedTimeZone::lordHowe, "2030-04-06T15:15:00Z", "2030-04-07T01:45:00.0000000+10:30"},
    };
    // The moments are given in UTC, as their local text without an offset would fit two of them.
    // At Lord Howe the clocks move by half an hour: 14:45 UTC plus 11:00 and 15:15 UTC plus 10:30
    // both read 01:45.
    for (const auto& [zoneRule, moment, text] : twice) {
        const ScopedTimeZone there(zoneRule);
        SetClock(moment);
        Timer::SetPlayerLastRecordedDate(WallClock::Now());
        EXPECT_EQ(Preferences::GetString("LastRecordedDate"), text) << moment;
        EXPECT_EQ(ParseRoundTrip(text), WallClock::Now()) << moment;
        // Holds although this loop does not set the day's flag: the recorded date is enough.
        EXPECT_TRUE(Timer::PlayerJoinedTodaysRace()) << moment;
    }

    LeaderboardAccess::SetPlayerLeaderboardScore(40);
    Timer::ResetPlayerRecordedDate();
    EXPECT_FALSE(Preferences::HasKey("LastRecordedDate"));
    EXPECT_FALSE(Timer::PlayerJoinedTodaysRace());
    EXPECT_EQ(LeaderboardAccess::PlayerLeaderboardScore(), 0);
}

TEST_F(RaceClockTest, AStoredJoinThatDoesNotParseReadsAsAbsent) {
    // Among the rejected are a day that February lacks, hour 24, an offset without two digits and
    // a character after the Z.
    for (const char* text : {"", "yesterday", "2027-03-01", "2027-02-30T12:00:00.0000000+01:00",
                             "2027-03-01T24:00:00", "2027-03-01T12:00:00+1", "2027-03-01T12:00:00Z!"}) {
        Preferences::SetString("LastRecordedDate", text);
        Relaunch();
        EXPECT_EQ(Timer::GetPlayerLastRecordedDate(), LocalTime::min()) << text;
        EXPECT_FALSE(Timer::PlayerJoinedTodaysRace());
    }
}

TEST_F(RaceClockTest, CountdownsDropTheHoursWhenThereAreNone) {
    const std::array<const char*, 3> cases[] = {{"2027-03-01T20:00:55", "59:05", "59m 5s left!"},
                                                {"2027-03-01T17:54:51", "03:05:09", "3h 5m 9s left!"},
                                                {"2027-12-31T21:00:01", "23:59:59", "23h 59m 59s left!"}};
    // From 20:00:55 it is 59 minutes 5 seconds to 21:00. One second past 21:00 the target is
    // tomorrow's, 23:59:59 away. The last of these clocks stays set for the checks after the loop.
    for (const auto& [now, onButton, onBoard] : cases) {
        SetClock(now);
        EXPECT_EQ(Timer::GetTimeFormatted(Timer::GetTimeUntil(Timer::TimeToReset)), onButton);
        EXPECT_EQ(Timer::GetTimeRemainingText(Timer::GetTimeUntil(Timer::TimeToReset)), onBoard);
    }
    EXPECT_EQ(Timer::GetCurrentDateText(), "Friday, 31 December 2027");
    EXPECT_EQ(Timer::GetDayNameOfTimeSpan(3h), "Saturday");
    // After 21:00 on the 31st the running race ends on 1 January, so the list starts there and
    // goes back.
    EXPECT_THAT(Timer::GetRecordedDatesForTheLastDays(2),
                testing::ElementsAre(local_days(2028y / 1 / 1) + 21h, local_days(2027y / 12 / 31) + 21h));
}

TEST_F(RaceClockTest, FieldsThatAreLeftOutTakeTheirCurrentValues) {
    SetClock("2027-03-01T12:30:15");
    // Three fields are year, month and day; the time of day left out is the current one, giving 3
    // March at 12:30:15.
    EXPECT_EQ(Timer::GetTimeUntil(std::array{-1, -1, 3}), 48h);
    // Today's 12:00:15 has passed by half an hour, so the target moves on a day: 24 hours less 30
    // minutes.
    EXPECT_EQ(Timer::GetTimeUntil(-1, -1, -1, 12, 0, -1), 23h + 30min);
    EXPECT_THROW(Timer::GetTimeUntil(std::vector<int>()), std::invalid_argument);
    EXPECT_THROW(Timer::GetTimeUntil(std::vector<int>(7)), std::invalid_argument);
}

TEST_F(RaceClockTest, TheWeekRunsFromMondayAndMarksTheCalendarDayOfAJoin) {
    constexpr auto joined = Status::Joined;
    constexpr auto missed = Status::NotJoined;
    constexpr auto ahead = Status::NotComeYet;
    using Statuses = Week<Status>;

    SetClock("2027-12-27T00:00:01");
    // Today without a join still counts as ahead at this hour, so even Monday is not missed yet.
    EXPECT_THAT(Timer::GetThisWeekJoinedRaceStatus(), testing::Each(ahead));
    // After 21:00 the join is for the race that ends on Wednesday, yet the week marks Tuesday, the
    // day on which it was made.
    JoinAt("2027-12-28T22:00:00");
    Preferences::SetInt("JoinedDailyRaceOn2027-12-29T00:00:00.0000000+01:00", 77);
    SetClock("2028-01-01T10:00:00");
    EXPECT_EQ(Timer::GetThisWeekJoinedRaceStatus(),
              (Statuses{missed, joined, missed, missed, missed, ahead, ahead}));

    // Saturday, which is today, takes its join, but Sunday's is not shown while that day is still
    // to come.
    Timer::SetThisWeekDaysAsJoined({joined, missed, joined, missed, joined, joined, joined});
    EXPECT_EQ(Timer::GetThisWeekJoinedRaceStatus(),
              (Statuses{joined, missed, joined, missed, joined, joined, ahead}));

    SetClock("2028-01-02T23:59:00");
    EXPECT_EQ(Timer::GetThisWeekStartingFromMonday().front(), local_days(2027y / 12 / 27));
    // An argument of 2 gives the week just before this one, which ended on Sunday 26 December.
    EXPECT_EQ(Timer::GetPastWeekStartingFromMonday(2).back(), local_days(2027y / 12 / 26));
}

TEST_F(RaceClockTest, ALevelsEndBelongsToTheRaceOnlyForAPlayerWhoJoinedAndByItsCohorts) {
    const struct {
        const char* records;
        bool atTheEnd;
        bool video;
    } cases[] = {
        {"{}", true, false},
        {R"({"QXDailyRaceRewardedVideoCohort": {"RewardedVideoActive": true}})", true, true},
        {R"({"QXDailyRaceRewardedVideoCohort": {"RewardedVideoActive": true}, "QXDailyRaceCohort": {"IsActive": false}})",
         false, false},
    };
    for (const auto& cohorts : cases) {
        Relaunch();
        InitializeSdk(cohorts.records);
        // The last round's join is still stored after the relaunch and could make the answers
        // below true too early.
        Timer::ResetPlayerRecordedDate();
        EXPECT_FALSE(Timer::ShowAtTheEnd() || Timer::ShowRewardedVideo());
        JoinAt("2027-03-01T12:00:00");
        EXPECT_EQ(Timer::ShowAtTheEnd(), cohorts.atTheEnd);
        EXPECT_EQ(Timer::ShowRewardedVideo(), cohorts.video);
    }
}

}  // namespace
}  // namespace coilrun
