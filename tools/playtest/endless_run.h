#pragma once

#include <cstdint>

#include "playtest/player.h"

namespace coilrun {

/// Launches the game afresh for a player who has consented and gets no ads, and starts an endless run.
void StartEndlessRun(Player& player, std::uint64_t seed);

}  // namespace coilrun
