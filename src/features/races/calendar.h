#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/wall_clock.h"

namespace coilrun {

using TimeSpan = std::chrono::microseconds;

/// The figures that a clock shows for a span; whole days are dropped.
struct ClockParts {
    explicit ClockParts(TimeSpan span);

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// From 1 to 366.
int DayOfYear(std::chrono::local_days date);
std::string_view WeekdayName(std::chrono::weekday day);
/// "1 March 2027".
std::string DayMonthYearText(std::chrono::local_days date);

/// The form in which moments are stored: "2027-03-01T20:59:00.0000000+01:00", the local time with the offset
/// of that moment, so that a time in the hour that comes twice as clocks go back reads back as the moment it
/// was. An offset with seconds, as zones had before standard time, ends in them: "+00:09:21".
std::string RoundTripText(WallTime moment);
/// A local time in that form, with the offset of the moment that `WallClock::ToUniversal` takes it for: for a
/// time that comes twice, that is one of the two. It names calendar days in stored keys.
std::string RoundTripText(LocalTime time);
/// Whether that form can hold the date: its year has four digits, from 1 to 9999.
bool IsWritable(std::chrono::local_days date);
/// Reads that form. The fraction and the offset's seconds are optional, and a time without an offset is
/// local.
std::optional<WallTime> ParseRoundTrip(std::string_view text);

}  // namespace coilrun
