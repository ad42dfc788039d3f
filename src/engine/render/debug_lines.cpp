/*
 * Collects world lines in one shared list until `Clear` empties it. Each line keeps the colour
 * that was current when it was drawn, and `Clear` leaves that colour set.
 */
#include "engine/render/debug_lines.h"

#include <vector>

#include "engine/core/launch_state.h"

namespace coilrun {
namespace {

struct Drawing {
    std::vector<DebugLines::Line> lines;
    Color color;
};

LaunchState<Drawing> drawing;

}  // namespace

Color DebugLines::CurrentColor() {
    return drawing->color;
}

void DebugLines::SetColor(Color color) {
    drawing->color = color;
}

void DebugLines::Draw(Vec3 from, Vec3 to) {
    drawing->lines.push_back({from, to, drawing->color});
}

void DebugLines::DrawCircle(Vec3 centre, float radius) {
    constexpr int sides = 12;
    const auto corner = [&](int i) {
        return centre + RotationZ(360.0f * static_cast<float>(i) / sides) * Vec3(radius, 0, 0);
    };
    for (int i = 0; i < sides; ++i) Draw(corner(i), corner(i + 1));
}

// The span points into the list, so a later `Draw` or `Clear` invalidates it.
std::span<const DebugLines::Line> DebugLines::Lines() {
    return drawing->lines;
}

void DebugLines::Clear() {
    drawing->lines.clear();
}

}  // namespace coilrun
