#include "engine/text/world_text.h"

#include <cmath>
#include <numbers>

namespace coilrun {
namespace {

/// An outline is the text itself, stamped this many times in a ring.
constexpr int outlineStamps = 12;

}  // namespace

void WorldText::Paint(Painter& painter, const Affine& toScreen) {
    const Color tint = Surface().color;
    for (int stamp = 0; outlineWidth > 0 && stamp < outlineStamps; ++stamp) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(stamp) / outlineStamps;
        const Affine shift{.origin = outlineWidth * Vec2(std::cos(angle), std::sin(angle))};
        PaintText(painter, Rect::Around({0, 0}, box), toScreen * shift, outlineColor * tint);
    }
    PaintText(painter, Rect::Around({0, 0}, box), toScreen, color * tint);
}

}  // namespace coilrun
