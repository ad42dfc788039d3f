#pragma once

namespace coilrun::board {

// The board's sizes, in world units. The generator's grid, the pieces and their models are made to them, and
// what must reach past a piece or keep clear of one derives its reach from them.

/// A block's side, and the width of a column.
inline constexpr float cell = 2.1f;
/// A block's picture is its side less this, which leaves a gap between neighbours.
inline constexpr float blockGap = 0.14f;
/// A ball's radius. The balls of a snake touch, two radii apart, unless its skin spaces them.
inline constexpr float ballRadius = 0.25f;
/// In play, the least board that the camera shows ahead of the climbing head. The warning it gives is this
/// over the climbing speed, which the rules set: faster rules leave less time to react.
inline constexpr float aheadInPlay = 8;
/// How near the side of the view a figure that keeps itself in view comes.
inline constexpr float viewMargin = 0.1f;

/// The side of the picture of a block of that side.
constexpr float BlockPicture(float side) {
    return side - blockGap;
}

}  // namespace coilrun::board
