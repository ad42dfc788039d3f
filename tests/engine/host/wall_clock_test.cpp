/*
 * Checks the turn between universal and local time under named time zones, with the host's clock
 * set by hand. The days on which clocks change get the closest look.
 */
#include "engine/host/wall_clock.h"

#include "support/engine_test.h"
#include "support/time_zone.h"

namespace coilrun {
namespace {

using namespace std::chrono;
using WallClockTest = EngineTest;

TEST_F(WallClockTest, TodayIsTheLocalDay) {
    const ScopedTimeZone zone(ScopedTimeZone::pacific);
    // Pacific winter time is eight hours behind, so 07:59 universal is 23:59 on the day before; a
    // minute later the local date turns.
    host.SetWallClock(sys_days(2025y / January / 1) + 7h + 59min);
    EXPECT_EQ(year_month_day(WallClock::Today()), 2024y / December / 31);
    host.Advance(60);
    EXPECT_EQ(year_month_day(WallClock::Today()), 2025y / January / 1);
}

TEST_F(WallClockTest, LocalTimesComeBackOnBothSidesOfAClockChange) {
    const std::tuple<const char*, year_month_day, int> changes[] = {
        {ScopedTimeZone::centralEurope, 2025y / March / 30, 23},
        {ScopedTimeZone::centralEurope, 2025y / October / 26, 25},
        {ScopedTimeZone::pacific, 2025y / March / 9, 23},
        {ScopedTimeZone::pacific, 2025y / November / 2, 25},
    };
    for (const auto& [name, date, hoursInDay] : changes) {
        const ScopedTimeZone zone(name);
        const LocalTime midnight = local_days(date);
        EXPECT_EQ((WallClock::ToUniversal(midnight + 24h) - WallClock::ToUniversal(midnight)) / 1h,
                  hoursInDay);
        for (int hour = -12; hour < 24; ++hour) {
            const LocalTime time = midnight + hours(hour) + 30min;
            // In spring 02:30 does not exist and comes back an hour off. In autumn a repeated time
            // still reads the same.
            const bool skipped = hoursInDay == 23 && hour == 2;
            EXPECT_EQ(abs(WallClock::ToLocal(WallClock::ToUniversal(time)) - time) / 1min, skipped ? 60 : 0)
                << name << " at " << hour;
        }
    }
}

}  // namespace
}  // namespace coilrun
