#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/core/math.h"

namespace coilrun {

/// A transform of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// What a transform of space does to the plane z = 0, seen along z.
    static Affine Of(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }
    static Affine Of(Vec3 position, Quat rotation, Vec3 scale) {
        // Most things are never turned, and the cast of the unturned rotation is the identity to the bit.
        if (std::bit_cast<std::array<std::uint32_t, 4>>(rotation) ==
            std::bit_cast<std::array<std::uint32_t, 4>>(Quat{1, 0, 0, 0}))
            return {Vec2(1, 0) * scale.x, Vec2(0, 1) * scale.y, Vec2(position)};
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {Vec2(axes[0]) * scale.x, Vec2(axes[1]) * scale.y, Vec2(position)};
    }

    Vec2 operator()(Vec2 point) const { return x * point.x + y * point.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }

    /// The larger of the two stretches.
    float Scale() const { return std::sqrt(std::max(glm::dot(x, x), glm::dot(y, y))); }
    bool IsUpright() const { return x.y == 0 && y.x == 0 && x.x > 0 && y.y > 0; }

    Rect Bounds(const Rect& rect) const {
        const Vec2 size = glm::abs(x * rect.width) + glm::abs(y * rect.height);
        return Rect::Around((*this)(rect.Centre()), size);
    }

    /// The point that maps to `point`; infinitely far away when the transform has collapsed.
    Vec2 Inverse(Vec2 point) const {
        const float area = x.x * y.y - x.y * y.x;
        if (area == 0) return Vec2(infinity);
        point -= origin;
        return Vec2(point.x * y.y - point.y * y.x, point.y * x.x - point.x * x.y) / area;
    }
};

}  // namespace coilrun
