#pragma once

#include <optional>

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace coilrun {

class Painter;

/// What an object of a canvas shows in its `UIRect`; one to an object. Children are drawn over their parent.
class Graphic : public Component {
public:
    Color color;

    /// `alpha` is the opacity of the canvas groups above.
    virtual void Paint(Painter& painter, const Rect& rect, const Affine& toScreen, float alpha) const = 0;

protected:
    bool RunsWhileEditing() const override { return true; }
};

/// A sprite or a plain shape.
class Image : public Graphic {
public:
    /// Which way `fillAmount` grows: to the right, upward, or clockwise from twelve.
    enum class Fill { Horizontal, Vertical, Radial };

    Sprite sprite = Sprite::Solid();
    /// When set, the colour fades to this one at the bottom, at the opacity of `color`.
    std::optional<Color> bottomColor;
    /// Above 0 the sprite is sliced, with corners this big: the solid sprite becomes a rounded rectangle.
    float cornerRadius = 0;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;

    void Paint(Painter& painter, const Rect& rect, const Affine& toScreen, float alpha) const override;
};

/// Fades an object and everything below it, and can shut them off from presses.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Off, controls below still catch presses but do nothing.
    bool interactable = true;
    /// Off, presses pass through to what lies behind.
    bool blocksPointer = true;
};

/// Cuts everything below an object to its rectangle, for drawing and for presses.
class Mask : public Component {};

}  // namespace coilrun
