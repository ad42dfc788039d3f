#include <climits>

#include "features/loot_box/loot_box_logic.h"
#include "support/sdk_test.h"
#include "support/time_zone.h"

namespace coilrun {
namespace {

using namespace std::chrono;

class LootBoxCooldownTest : public SdkTest {
protected:
    bool OnCooldownAt(year_month_day date, minutes time) {
        host.SetWallClock(WallClock::ToUniversal(local_days(date) + time));
        return LootBoxLogic::IsOnCooldown();
    }

    ScopedTimeZone zone{ScopedTimeZone::centralEurope};
};

TEST_F(LootBoxCooldownTest, ABoxThatWasNeverOpenedHasNone) {
    EXPECT_FALSE(OnCooldownAt(2027y / March / 1, 30min));
}

TEST_F(LootBoxCooldownTest, ItRunsEightHoursFromTheLatestMomentWithTheStoredDayAndHour) {
    struct Case {
        const char* what;
        int day;
        int hour;
        year_month_day date;
        minutes time;
        bool cooling;
    };
    const Case cases[] = {
        {"the same day", 10, 10, 2027y / March / 10, 17h + 59min, true},
        {"eight hours later", 10, 10, 2027y / March / 10, 18h, false},
        {"the first hour of a month", 1, 0, 2027y / March / 1, 30min, true},
        {"across midnight", 10, 22, 2027y / March / 11, 5h, true},
        {"into a month without that day", 31, 22, 2027y / April / 1, 5h, true},
        {"later in that month", 31, 22, 2027y / April / 1, 6h, false},
        {"a day that February lacks", 30, 22, 2027y / March / 1, 1h, false},
        {"a day still to come this month", 28, 12, 2027y / March / 2, 12h, false},
        {"across the year's end", 31, 23, 2028y / January / 1, 6h + 59min, true},
        {"across a clock change, by the clock's face", 27, 23, 2027y / March / 28, 7h, false},
        {"no such day", INT_MAX, 12, 2027y / March / 1, 13h, false},
        {"no such hour", 1, INT_MIN, 2027y / March / 1, 1h, false},
    };
    for (const Case& test : cases) {
        LootBoxLogic::SetLastLootBoxOpenedDay(test.day);
        LootBoxLogic::SetLastLootBoxOpenedHour(test.hour);
        EXPECT_EQ(OnCooldownAt(test.date, test.time), test.cooling) << test.what;
    }
}

}  // namespace
}  // namespace coilrun
