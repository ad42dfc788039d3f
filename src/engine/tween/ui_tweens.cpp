/*
 * Builds tweens that each drive one property of a UI or sprite component by giving `Tween::To` the
 * target, a way to read and write the value, its end and the seconds. A public field goes in as a
 * member pointer and a property with accessors as a pair of methods. Where a tween may touch only
 * part of a value, a helper passes lambdas that leave the rest alone.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {
namespace {

template <class Coloured>
Tween TweenColorAlpha(Coloured& target, float alpha, float seconds) {
    const auto get = [](const Coloured& faded) { return faded.color.a; };
    // Only the opacity is written, so the other channels can change meanwhile. A `TweenColor` on
    // the same target writes the whole colour and would contend for it.
    const auto set = [](Coloured& faded, float value) { faded.color.a = value; };
    return Tween::To(target, get, set, alpha, seconds);
}

Tween TweenAnchoredCoordinate(UIRect& rect, int axis, float end, float seconds) {
    const auto get = [axis](const UIRect& moved) { return moved.AnchoredPosition()[axis]; };
    const auto set = [axis](UIRect& moved, float value) {
        // Read afresh at every step: an X and a Y tween can then run together, as each puts back
        // the other's latest coordinate.
        const Vec2 position = moved.AnchoredPosition();
        moved.SetAnchoredPosition(axis == 0 ? Vec2(value, position.y) : Vec2(position.x, value));
    };
    return Tween::To(rect, get, set, end, seconds);
}

}  // namespace

Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
    return Tween::To(group, &CanvasGroup::alpha, alpha, seconds);
}

Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
    return TweenColorAlpha(graphic, alpha, seconds);
}

Tween TweenFade(SpriteRenderer& renderer, float alpha, float seconds) {
    return TweenColorAlpha(renderer, alpha, seconds);
}

Tween TweenColor(Graphic& graphic, Color end, float seconds) {
    return Tween::To(graphic, &Graphic::color, end, seconds);
}

Tween TweenColor(SpriteRenderer& renderer, Color end, float seconds) {
    return Tween::To(renderer, &SpriteRenderer::color, end, seconds);
}

Tween TweenAnchoredPosition(UIRect& rect, Vec2 end, float seconds) {
    return Tween::To(rect, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, end, seconds);
}

Tween TweenAnchoredX(UIRect& rect, float end, float seconds) {
    return TweenAnchoredCoordinate(rect, 0, end, seconds);
}

Tween TweenAnchoredY(UIRect& rect, float end, float seconds) {
    return TweenAnchoredCoordinate(rect, 1, end, seconds);
}

Tween TweenSizeDelta(UIRect& rect, Vec2 end, float seconds) {
    return Tween::To(rect, &UIRect::SizeDelta, &UIRect::SetSizeDelta, end, seconds);
}

Tween TweenFillAmount(Image& image, float end, float seconds) {
    return Tween::To(image, &Image::fillAmount, end, seconds);
}

}  // namespace coilrun
