/*
 * Paints an image with one of three painter calls: swept for a radial fill, sliced for rounded
 * corners, cropped for the rest. Nothing is drawn without a sprite, opacity or fill.
 */
#include "engine/ui/graphic.h"

#include "engine/render/painter.h"

namespace coilrun {

void Image::Paint(Painter& painter, const Rect& rect, const Affine& toScreen, float alpha) const {
    const Color top = color.WithAlpha(color.a * alpha);
    const float amount = Clamp01(fillAmount);
    if (top.a <= 0 || amount <= 0 || !sprite) return;
    const Tint tint(top, bottomColor ? *bottomColor * colors::white.WithAlpha(top.a) : top);
    if (fill == Fill::Radial) return painter.DrawSwept(sprite, rect, amount, toScreen, top);

    // A horizontal amount of 0.25 gives (0.25, 1), the left quarter at full height.
    const Vec2 share = fill == Fill::Horizontal ? Vec2(amount, 1) : Vec2(1, amount);
    if (cornerRadius > 0) {
        // A rounded bar keeps its round end as it grows.
        painter.DrawSprite(sprite, Rect::Between(rect.Min(), rect.At(share)), toScreen, tint, cornerRadius);
    } else {
        painter.DrawCropped(sprite, rect, Rect::Between({0, 0}, share), toScreen, tint);
    }
}

}  // namespace coilrun
