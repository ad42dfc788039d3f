#pragma once

#include "engine/core/math.h"

namespace coilrun {

/// The part of a window that the game fills: all of it between the shapes 9:21 and 3:4, and the middle
/// beyond.
struct Viewport {
    /// `points` is the window's size in the units of mouse positions, which differ on high-density displays.
    Viewport(glm::ivec2 pixels, glm::ivec2 points)
        : windowSize(glm::max(pixels, 1)),
          size(glm::clamp(glm::ivec2(pixels.y * 3 / 4, pixels.x * 21 / 9), glm::ivec2(1), windowSize)),
          corner((windowSize - size) / 2),
          density(Vec2(windowSize) / Vec2(glm::max(points, 1))) {}

    /// Both answer in the game's pixels, from its bottom left.
    Vec2 FromPoints(Vec2 point) const { return FromPixels(point * density); }
    Vec2 FromShare(Vec2 share) const { return FromPixels(share * Vec2(windowSize)); }

    glm::ivec2 windowSize;
    glm::ivec2 size;
    /// From the window's top left.
    glm::ivec2 corner;
    Vec2 density;

private:
    Vec2 FromPixels(Vec2 pixel) const { return (pixel - Vec2(corner.x, corner.y + size.y)) * Vec2(1, -1); }
};

}  // namespace coilrun
