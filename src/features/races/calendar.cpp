/*
 * Writes dates and moments as text and reads the stored form back. Both `RoundTripText` overloads
 * end in `FormatRoundTrip` and differ in how they come by the offset. `ParseRoundTrip` goes the
 * other way with a `DateReader`, which uses up the text from the left, so its reads must follow
 * the order of the fields. Mismatches gather in one flag that is looked at once, at the end.
 */
#include "features/races/calendar.h"

#include <array>

#include <fmt/format.h>

namespace coilrun {
namespace {

using namespace std::chrono;

// Indexed by `weekday::c_encoding`, where Sunday is 0.
constexpr std::array<std::string_view, 7> weekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> monthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

/// Takes a date apart from the left. After the first mismatch it stays failed.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest(text) {}

    // Uses up the character only when it matches and does not mark a failure itself, so callers
    // can try optional parts with it.
    bool Accept(char wanted) {
        if (!rest.starts_with(wanted)) return false;
        rest.remove_prefix(1);
        return true;
    }

    /// Exactly `digits` digits worth at most `max`, after `separator` when there is one.
    int Number(int digits, int max, char separator = 0) {
        // A value that is too large or malformed is still returned, with the failure only noted:
        // "61" under a maximum of 59 gives 61. Results count only if `ReadAll` holds afterwards.
        if (separator && !Accept(separator)) failed = true;
        int value = 0;
        for (int i = 0; i < digits; ++i) value = value * 10 + Digit();
        if (value > max) failed = true;
        return value;
    }

    microseconds Fraction() {
        microseconds fraction{};
        if (!Accept('.')) return fraction;
        // Each digit weighs a tenth of the one before: ".25" gives 200 ms + 50 ms. After six
        // digits the unit is divided down to 0, so a seventh is used up but adds nothing.
        for (microseconds unit = 100ms; AtDigit(); unit /= 10) fraction += unit * Digit();
        return fraction;
    }

    std::optional<seconds> Offset() {
        if (Accept('Z')) return seconds(0);
        const bool west = Accept('-');
        if (!west && !Accept('+')) return std::nullopt;
        // The parts are summed without a sign and negated together at the end, so "-03:30" is
        // minus three and a half hours, not -3 h + 30 min.
        seconds offset = hours(Number(2, 23));
        offset += minutes(Number(2, 59, ':'));
        // Looked at before reading, because `Number` would count a missing separator as a failure.
        if (rest.starts_with(':')) offset += seconds(Number(2, 59, ':'));
        return west ? -offset : offset;
    }

    bool ReadAll() const { return !failed && rest.empty(); }

private:
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    int Digit() {
        if (!AtDigit()) {
            failed = true;
            return 0;
        }
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view rest;
    bool failed = false;
};

std::string FormatRoundTrip(LocalTime time, seconds offset) {
    // Rounds down rather than towards zero, so the time of day is not negative for dates before
    // 1970 either.
    const local_days date = floor<days>(time);
    const year_month_day parts(date);
    const ClockParts clock(time - date);
    // `ClockParts` of a negative span would have negative parts. The sign is printed separately,
    // which also keeps it for offsets such as -00:30.
    const ClockParts zone(abs(offset));
    // The old local mean times had offsets in seconds, which hours and minutes alone would lose.
    const std::string zoneSeconds = zone.seconds ? fmt::format(":{:02}", zone.seconds) : "";
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}0{}{:02}:{:02}{}", int{parts.year()},
                       unsigned{parts.month()}, unsigned{parts.day()}, clock.hours, clock.minutes,
                       clock.seconds, ((time - date) % 1s).count(), offset < 0s ? '-' : '+', zone.hours,
                       zone.minutes, zoneSeconds);
}

}  // namespace

// Each part is cut to whole units and then wrapped: 25 h 3 min shows as 1 and 3.
ClockParts::ClockParts(TimeSpan span)
    : hours(static_cast<int>(span / 1h % 24)),
      minutes(static_cast<int>(span / 1min % 60)),
      seconds(static_cast<int>(span / 1s % 60)) {}

int DayOfYear(local_days date) {
    // 1 January lies zero days after itself, hence the one added.
    return static_cast<int>((date - local_days(year_month_day(date).year() / January / 1)).count()) + 1;
}

std::string_view WeekdayName(weekday day) {
    return weekdayNames[day.c_encoding()];
}

std::string DayMonthYearText(local_days date) {
    const year_month_day parts(date);
    return fmt::format("{} {} {}", unsigned{parts.day()}, monthNames[unsigned{parts.month()} - 1],
                       int{parts.year()});
}

std::string RoundTripText(WallTime moment) {
    return FormatRoundTrip(WallClock::ToLocal(moment), WallClock::UtcOffset(moment));
}

std::string RoundTripText(LocalTime time) {
    // The way through universal time serves only to find the offset; the time is printed as given.
    return FormatRoundTrip(time, WallClock::UtcOffset(WallClock::ToUniversal(time)));
}

bool IsWritable(local_days date) {
    return date >= local_days(year(1) / January / 1) && date <= local_days(year(9999) / December / 31);
}

std::optional<WallTime> ParseRoundTrip(std::string_view text) {
    DateReader reader(text);
    const year inYear(reader.Number(4, 9999));
    const year_month inMonth = inYear / reader.Number(2, 12, '-');
    const year_month_day date = inMonth / reader.Number(2, 31, '-');
    TimeSpan timeOfDay = hours(reader.Number(2, 23, 'T'));
    timeOfDay += minutes(reader.Number(2, 59, ':'));
    timeOfDay += seconds(reader.Number(2, 59, ':'));
    timeOfDay += reader.Fraction();
    const std::optional<seconds> offset = reader.Offset();

    // The limits on single fields let 30 February through, and only `ok` turns it down. This has
    // to come before the conversion to days, which needs a valid date.
    if (!reader.ReadAll() || !date.ok()) return std::nullopt;
    // Universal time is local time less the offset: 20:59 at +01:00 is 19:59.
    return offset ? sys_days(date) + timeOfDay - *offset
                  : WallClock::ToUniversal(local_days(date) + timeOfDay);
}

}  // namespace coilrun
