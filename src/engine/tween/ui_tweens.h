/*
 * Declares the tweens for canvas components and sprite renderers. References need no more than the
 * forward declarations below, but a caller that passes an `Image` as a `Graphic` must include
 * `graphic.h`, since that conversion needs the whole class.
 */
#pragma once

#include "engine/tween/tween.h"

namespace coilrun {

class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;
class UIRect;

/// These move the opacity alone.
Tween TweenFade(CanvasGroup& group, float alpha, float seconds);
Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenFade(SpriteRenderer& renderer, float alpha, float seconds);

Tween TweenColor(Graphic& graphic, Color end, float seconds);
Tween TweenColor(SpriteRenderer& renderer, Color end, float seconds);

Tween TweenAnchoredPosition(UIRect& rect, Vec2 end, float seconds);
Tween TweenAnchoredX(UIRect& rect, float end, float seconds);
Tween TweenAnchoredY(UIRect& rect, float end, float seconds);
Tween TweenSizeDelta(UIRect& rect, Vec2 end, float seconds);
Tween TweenFillAmount(Image& image, float end, float seconds);

}  // namespace coilrun
