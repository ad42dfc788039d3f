#pragma once

#include "engine/core/color.h"

// What the boards of both races have in common.

namespace coilrun::raceBoard {

inline constexpr Color playerColor{1, 235.0f / 255, 4.0f / 255, 1};
/// How many rows away a scroll to the player begins.
inline constexpr int approachRows = 10;

}  // namespace coilrun::raceBoard
