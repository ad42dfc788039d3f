#pragma once

namespace coilrun::board {

// The board's sizes, in world units. The models are made to them, and what must reach past a piece or keep
// clear of one derives its reach from them. The lanes between the columns are in `backdrop.h`.

/// A block's side, and the width of a column.
inline constexpr float cell = 2.1f;
/// A block's picture is its side less this, which leaves a gap between neighbours.
inline constexpr float blockGap = 0.14f;
inline constexpr float ballRadius = 0.25f;
/// In play, the least board that the camera shows ahead of the climbing head. With the default speeds, a
/// second and a third of warning at the start and two thirds of a second at the top speed.
inline constexpr float aheadInPlay = 8;
/// How near the side of the view a figure that keeps itself in view comes.
inline constexpr float viewMargin = 0.1f;

/// The side of the picture of a block of that side.
constexpr float BlockPicture(float side) {
    return side - blockGap;
}

}  // namespace coilrun::board
