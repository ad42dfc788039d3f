/*
 * Answers where the 21:00 race day stands and keeps two separate records in `Preferences`. The
 * moment of the last join, cached in `lastJoin`, decides whether the player is in the running
 * race; a status for each calendar date feeds the week display. Writing one does not touch the
 * other, so a caller who wants both must set both. Reset times come from `NextOccurrence`, which
 * fills the open fields of a moment from the current local time.
 */
#include "features/races/older/leaderboard_timer_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "gameplay/leveling/leaderboard_access.h"
#include "kits/remote/cohorts.h"

namespace coilrun {
namespace {

using std::chrono::local_days;

constexpr std::string_view lastRecordedDateKey = "LastRecordedDate";
constexpr std::chrono::days oneDay{1};

/// The stored join, read once: every block destroyed in a level asks for it.
struct LastJoin {
    std::optional<WallTime> time = ParseRoundTrip(Preferences::GetString(lastRecordedDateKey));
};
LaunchState<LastJoin> lastJoin;

// Only -1 takes the current value; 0 is a real one, such as midnight. A target earlier than `now`
// moves on by one day, so 21:00 asked for at 20:00 is today's, and at 21:30 tomorrow's. A target
// equal to `now` stays, and the time until it is zero.
LocalTime NextOccurrence(TimeSpanUntil moment, LocalTime now) {
    using namespace std::chrono;
    const auto given = [](int value, auto current) {
        return value == -1 ? static_cast<int>(current) : value;
    };
    const local_days today = floor<days>(now);
    const year_month_day date(today);
    const ClockParts clock(now - today);

    const local_days targetDay(year(given(moment.Years, int{date.year()})) /
                               given(moment.Months, unsigned{date.month()}) /
                               given(moment.Days, unsigned{date.day()}));
    const LocalTime target = targetDay + hours(given(moment.Hours, clock.hours)) +
                             minutes(given(moment.Minutes, clock.minutes)) +
                             seconds(given(moment.Seconds, clock.seconds));
    return target < now ? target + oneDay : target;
}

// This text is the key of saved data: another date format here would leave the days already stored
// unfound.
std::string DayKey(local_days date) {
    return std::string(LeaderboardTimerManager::joinedDailyRaceKey) + RoundTripText(date);
}

}  // namespace

// The status is used directly as an index, so the names must keep the order of the enum and the
// value must be one of its three.
std::string_view StatusName(WeeklyRaceStatus status) {
    constexpr std::array<std::string_view, 3> names{"NotJoined", "Joined", "NotComeYet"};
    return names[static_cast<std::size_t>(status)];
}

TimeSpan LeaderboardTimerManager::GetTimeUntil(TimeSpanUntil moment) {
    // The clock is read once for both steps. With a second reading, a target only just ahead could
    // come out as a negative span.
    const LocalTime now = WallClock::LocalNow();
    return NextOccurrence(moment, now) - now;
}

TimeSpan LeaderboardTimerManager::GetTimeUntil(int year, int month, int day, int hour, int minute,
                                               int second) {
    return GetTimeUntil(TimeSpanUntil{year, month, day, hour, minute, second});
}

TimeSpan LeaderboardTimerManager::GetTimeUntil(std::span<const int> values) {
    std::array<int, 6> fields{-1, -1, -1, -1, -1, -1};
    // The size is checked before the copy, which would otherwise write past the six fields.
    if (values.empty() || values.size() > fields.size()) {
        throw std::invalid_argument("Invalid number of arguments. Must be between 1 and 6.");
    }
    std::ranges::copy(values, fields.begin());
    return GetTimeUntil(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

LocalTime LeaderboardTimerManager::GetDateTimeFromNow(TimeSpanUntil moment) {
    return NextOccurrence(moment, WallClock::LocalNow());
}

// The race day is the 24 hours before the next reset, start included and end excluded. At 20:00 on
// the 5th it began at 21:00 on the 4th, so a join at 22:00 on the 4th counts; at 21:30 on the 5th
// it no longer does.
bool LeaderboardTimerManager::PlayerRecordedToday() {
    const LocalTime nextReset = GetDateTimeFromNow(TimeToReset);
    const LocalTime recorded = GetPlayerLastRecordedDate();
    return nextReset - oneDay <= recorded && recorded < nextReset;
}

LocalTime LeaderboardTimerManager::GetPlayerLastRecordedDate() {
    // The earliest time lies before the start of any race day, so a player without a stored join
    // counts as not joined.
    return lastJoin->time ? WallClock::ToLocal(*lastJoin->time) : LocalTime::min();
}

// The cache is rebuilt by reading the string back, so the write has to come first.
void LeaderboardTimerManager::SetPlayerLastRecordedDate(WallTime moment) {
    Preferences::SetString(lastRecordedDateKey, RoundTripText(moment));
    *lastJoin = LastJoin{};
}

// The stored key and the cached join must go together, or the player would still count as joined
// until the next launch. The calendar record keeps its entries.
void LeaderboardTimerManager::ResetPlayerRecordedDate() {
    Preferences::DeleteKey(lastRecordedDateKey);
    lastJoin->time.reset();
    LeaderboardAccess::SetPlayerLeaderboardScore(0);
}

bool LeaderboardTimerManager::ShowAtTheEnd() {
    return QXDailyRaceCohort::GetConfig().IsActive && PlayerJoinedTodaysRace();
}

bool LeaderboardTimerManager::ShowRewardedVideo() {
    return ShowAtTheEnd() && QXDailyRaceRewardedVideoCohort::GetConfig().RewardedVideoActive;
}

void LeaderboardTimerManager::SetDateAsJoined(local_days date, WeeklyRaceStatus status) {
    const std::string key = DayKey(date);
    Preferences::SetInt(key, static_cast<int>(status));
    Log::Info("Setting date as joined: {} : {}", key, StatusName(status));
}

void LeaderboardTimerManager::SetThisWeekDaysAsJoined(const Week<WeeklyRaceStatus>& statuses) {
    const Week<local_days> week = GetThisWeekStartingFromMonday();
    // Both arrays run from Monday, so `statuses[0]` goes to this week's Monday and `statuses[6]`
    // to its Sunday.
    for (std::size_t i = 0; i < week.size(); ++i) SetDateAsJoined(week[i], statuses[i]);
}

WeeklyRaceStatus LeaderboardTimerManager::GetDailyRaceJoinedDataPlayerRecordedDate(local_days date) {
    const local_days today = WallClock::Today();
    // A date ahead is answered before the store is read, so a status saved for it has no effect
    // until the day arrives.
    if (date > today) return WeeklyRaceStatus::NotComeYet;
    // -1 lies outside the enum and marks a day with no record. The range check turns away that and
    // any other unknown number. Without a record, today is still open and an earlier day is
    // missed.
    const auto stored = static_cast<WeeklyRaceStatus>(Preferences::GetInt(DayKey(date), -1));
    if (stored >= WeeklyRaceStatus::NotJoined && stored <= WeeklyRaceStatus::NotComeYet) return stored;
    return date == today ? WeeklyRaceStatus::NotComeYet : WeeklyRaceStatus::NotJoined;
}

Week<WeeklyRaceStatus> LeaderboardTimerManager::GetThisWeekJoinedRaceStatus() {
    const Week<local_days> week = GetPastWeekStartingFromMonday(1);
    Week<WeeklyRaceStatus> statuses{};
    std::string lines;
    for (std::size_t i = 0; i < week.size(); ++i) {
        statuses[i] = GetDailyRaceJoinedDataPlayerRecordedDate(week[i]);
        lines += fmt::format("Day {0} : {1}\n", RoundTripText(week[i]), StatusName(statuses[i]));
    }
    Log::Info("Last Played Days \n{}", lines);
    return statuses;
}

Week<local_days> LeaderboardTimerManager::GetThisWeekStartingFromMonday() {
    const Week<local_days> week = GetPastWeekStartingFromMonday(1);
    std::string lines;
    for (std::size_t i = 0; i < week.size(); ++i)
        lines += fmt::format("Day {0} : {1}\n", i, RoundTripText(week[i]));
    Log::Info("Getting week days : {}", lines);
    return week;
}

Week<local_days> LeaderboardTimerManager::GetPastWeekStartingFromMonday(int weeksAgo) {
    using namespace std::chrono;
    const local_days today = WallClock::Today();
    // Subtracting weekdays gives 0 to 6 days, so on a Sunday this goes back six days, not forward
    // one. `weeksAgo` 1 takes off no further week, and 2 takes off one.
    local_days day = today - (weekday(today) - Monday) - (weeks(weeksAgo) - weeks(1));
    Week<local_days> week;
    for (local_days& date : week) date = day++;
    return week;
}

std::vector<LocalTime> LeaderboardTimerManager::GetRecordedDatesForTheLastDays(int days) {
    const LocalTime nextReset = GetDateTimeFromNow(TimeToReset);
    std::vector<LocalTime> resets;
    // A negative count would become a huge size in the cast, so it is raised to 0 and the result
    // is empty.
    resets.reserve(static_cast<std::size_t>(std::max(days, 0)));
    // At 20:00 on the 5th, `days` 3 gives 21:00 on the 5th, the 4th and the 3rd, newest first.
    for (int back = 0; back < days; ++back) resets.push_back(nextReset - back * oneDay);
    return resets;
}

// Hours appear only when there are some: 5 minutes 9 seconds gives "05:09", and with one hour more
// "01:05:09".
std::string LeaderboardTimerManager::GetTimeFormatted(TimeSpan span) {
    const ClockParts left(span);
    if (left.hours <= 0) return fmt::format("{:02}:{:02}", left.minutes, left.seconds);
    return fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

std::string LeaderboardTimerManager::GetTimeRemainingText(TimeSpan span) {
    const ClockParts left(span);
    if (left.hours <= 0) return fmt::format("{0}m {1}s left!", left.minutes, left.seconds);
    return fmt::format("{0}h {1}m {2}s left!", left.hours, left.minutes, left.seconds);
}

std::string LeaderboardTimerManager::GetCurrentDateText() {
    const local_days today = WallClock::Today();
    return fmt::format("{}, {}", WeekdayName(std::chrono::weekday(today)), DayMonthYearText(today));
}

std::string_view LeaderboardTimerManager::GetDayNameOfTimeSpan(TimeSpan span) {
    using namespace std::chrono;
    // The span is added before rounding down to the day, so three hours from Monday 23:00 is
    // Tuesday.
    return WeekdayName(weekday(floor<days>(WallClock::LocalNow() + span)));
}

}  // namespace coilrun
