#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace coilrun {

/// Draws a sprite in the world, centred on its object.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;
    /// When set, the colour fades to this one at the bottom.
    std::optional<Color> bottomColor;
    Vec2 size{1};
    /// Above 0 the sprite is sliced, with corners this big: `Sprite::Solid()` becomes a rounded rectangle.
    float cornerRadius = 0;

    bool MayShowIn(const Rect& view) const override { return Touches(Rect::Around({0, 0}, size), view); }
    void Paint(Painter& painter, const Affine& toScreen) override;
};

}  // namespace coilrun
