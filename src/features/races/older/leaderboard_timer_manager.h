#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "features/races/calendar.h"

namespace coilrun {

/// A local moment in which -1 stands for the current value of a field.
struct TimeSpanUntil {
    int Years = -1;
    int Months = -1;
    int Days = -1;
    int Hours = -1;
    int Minutes = -1;
    int Seconds = -1;
};

enum class WeeklyRaceStatus { NotJoined = 0, Joined = 1, NotComeYet = 2 };

std::string_view StatusName(WeeklyRaceStatus status);

/// One value for each day, Monday first.
template <class T>
using Week = std::array<T, 7>;

/// The older daily race's clock. A race day lasts from 21:00 local time to 21:00 the next day, and the player
/// joins each one anew.
class LeaderboardTimerManager {
public:
    static constexpr std::string_view joinedDailyRaceKey = "JoinedDailyRaceOn";
    static constexpr TimeSpanUntil TimeToReset{-1, -1, -1, 21, 0, 0};

    /// For a moment that has passed, the time until it comes round a day later.
    static TimeSpan GetTimeUntil(TimeSpanUntil moment);
    static TimeSpan GetTimeUntil(int year, int month, int day, int hour, int minute, int second);
    /// Year first; missing values count as -1. Throws `std::invalid_argument` unless there are 1 to 6.
    static TimeSpan GetTimeUntil(std::span<const int> values);
    static LocalTime GetDateTimeFromNow(TimeSpanUntil moment);

    // The race day now running

    static bool PlayerJoinedTodaysRace() { return PlayerRecordedToday(); }
    static bool PlayerRecordedToday();
    /// The moment of the last join; the earliest time there is when none is stored or it cannot be read.
    static LocalTime GetPlayerLastRecordedDate();
    /// Stores the moment with its own offset, so that a join in the hour that comes twice keeps its side.
    static void SetPlayerLastRecordedDate(WallTime moment);
    /// Leaves the race and gives up its score.
    static void ResetPlayerRecordedDate();

    /// Whether the race has a part in the end of a level, and whether that part is the video offer.
    static bool ShowAtTheEnd();
    static bool ShowRewardedVideo();

    // The record of calendar days

    static void SetTodayAs(WeeklyRaceStatus status) { SetDateAsJoined(WallClock::Today(), status); }
    static void SetDateAsJoined(std::chrono::local_days date, WeeklyRaceStatus status);
    static void SetThisWeekDaysAsJoined(const Week<WeeklyRaceStatus>& statuses);
    static WeeklyRaceStatus GetDailyRaceJoinedDataPlayerRecordedDate(std::chrono::local_days date);
    static Week<WeeklyRaceStatus> GetThisWeekJoinedRaceStatus();
    static Week<std::chrono::local_days> GetThisWeekStartingFromMonday();
    /// `weeksAgo` 1 is the current week.
    static Week<std::chrono::local_days> GetPastWeekStartingFromMonday(int weeksAgo);
    /// The coming reset and those before it.
    static std::vector<LocalTime> GetRecordedDatesForTheLastDays(int days);

    // Texts

    static std::string GetTimeFormatted(TimeSpan span);
    static std::string GetTimeRemainingText(TimeSpan span);
    static std::string GetCurrentDateText();
    static std::string_view GetDayNameOfTimeSpan(TimeSpan span);
};

}  // namespace coilrun
