#pragma once

#include <array>

#include "engine/core/color.h"
#include "gameplay/board/geometry.h"

namespace coilrun {

class Camera;

/// The width of the world that the camera shows on every screen.
inline constexpr float viewWidth = 10.8f;
/// The lines between the board's five columns: where they stand, in world units from the middle, and how they
/// look. The strip at the top of the screen draws them on, so that the board seems to run under it.
inline constexpr std::array laneXs{-1.5f * board::cell, -board::cell / 2, board::cell / 2,
                                   1.5f * board::cell};
inline constexpr float laneWidth = 0.03f;
Color LaneColor();

/// What lies behind the board: a fade, the lanes, and a faint motif that drifts by. The board's skin gives
/// the colours "Background", "BackgroundBottom" and "Motif", and the sprite "Motif".
void BuildBackdrop(Camera& camera);

}  // namespace coilrun
