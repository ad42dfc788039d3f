#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace coilrun {

/// World lines drawn over the game for one frame.
class DebugLines {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    /// The colour of the lines that follow.
    static Color CurrentColor();
    static void SetColor(Color color);

    static void Draw(Vec3 from, Vec3 to);
    static void DrawCircle(Vec3 centre, float radius);

    static std::span<const Line> Lines();
    static void Clear();
};

}  // namespace coilrun
