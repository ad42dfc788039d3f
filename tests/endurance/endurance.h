#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "playtest/player.h"

namespace coilrun {

/// These tests have a short form, which is the default, and a long one that ./endure runs.
bool IsLongForm();

/// Every remote record with every field at its default.
Json DefaultRecords();
/// The same with every feature switched on, and every offer made often.
Json EveryFeature();

bool TryTap(Player& player, std::string_view control);
/// The control that leads most directly toward a run, or nothing when it is better to wait.
std::string WayOn();

/// Does what a player would to get from any screen to a run in which the snake climbs.
::testing::AssertionResult ReachesARun(Player& player);

}  // namespace coilrun
