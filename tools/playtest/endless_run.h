#pragma once

#include <cstdint>
#include <string_view>

#include "playtest/player.h"

namespace coilrun {

/// Launches the game afresh for a player who has consented and gets no ads, and starts a run from that tab.
void StartRun(Player& player, std::uint64_t seed, std::string_view modeTab);

inline void StartEndlessRun(Player& player, std::uint64_t seed) {
    StartRun(player, seed, "Mode.Endless");
}

}  // namespace coilrun
