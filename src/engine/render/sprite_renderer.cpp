/*
 * Draws its sprite in a rectangle centred on the object's origin, where a texture on the material
 * replaces the sprite and the material's colour tints the whole gradient.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace coilrun {

void SpriteRenderer::Paint(Painter& painter, const Affine& toScreen) {
    const Material& surface = Surface();
    painter.DrawSprite(surface.mainTexture ? surface.mainTexture : sprite, Rect::Around({0, 0}, size),
                       toScreen, {color * surface.color, bottomColor.value_or(color) * surface.color},
                       cornerRadius);
}

}  // namespace coilrun
