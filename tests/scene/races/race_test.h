#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "features/races/calendar.h"
#include "framework/game/game.h"
#include "playtest/player.h"
#include "playtest/sight.h"
#include "support/time_zone.h"

namespace coilrun {

/// The whole game, away from UTC, for a player who has answered the privacy question.
class RaceTest : public testing::Test, public Entity {
protected:
    RaceTest() { SetClock("2027-03-03T12:00:00"); }

    /// Starts the game afresh, and waits until the races' buttons have slid in.
    void Launch(std::string records) {
        Quit();
        player.records = std::move(records);
        player.Relaunch(player.host.seed, true);
        player.Wait(3.2);
    }

    void Quit() {
        EXPECT_THAT(player.host.errors, testing::IsEmpty());
        player.Quit();
    }

    /// A local time.
    void SetClock(std::string_view time) { player.host.SetWallClock(ParseRoundTrip(time).value()); }

    /// Taps, and lets what follows play out.
    void Tap(std::string_view name, double seconds = 0.6) {
        player.Tap(name);
        player.Wait(seconds);
    }

    static bool Shows(std::string_view text) { return std::ranges::count(VisibleTexts(), text) > 0; }

    ScopedTimeZone zone{ScopedTimeZone::centralEurope};
    Player player;

private:
    void TearDown() override { Quit(); }
};

}  // namespace coilrun
