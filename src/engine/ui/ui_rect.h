#pragma once

#include "engine/core/affine.h"
#include "engine/scene/component.h"

namespace coilrun {

/// An object's rectangle on a canvas, held by anchors in its parent's. The object's position is the pivot, so
/// moving the object moves the rectangle. y runs upward.
class UIRect : public Component {
public:
    /// Shares of the parent's rectangle. Where they differ, the rectangle stretches with its parent.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// The share of the own rectangle that the object sits on, and turns and scales about.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// The size beyond the span of the anchors: with both anchors in one spot, the size itself.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    Vec2 Size() const { return size; }
    /// The rectangle in the object's own space.
    Rect LocalRect() const { return Rect::Between(-pivot * size, (1.0f - pivot) * size); }

    /// From the object's own space to screen pixels.
    Affine ToScreen() const;
    Rect ScreenBounds() const { return ToScreen().Bounds(LocalRect()); }
    bool ContainsScreenPoint(Vec2 point) const { return LocalRect().Contains(ToScreen().Inverse(point)); }

    /// Follows the parent's rectangle. Only a change of parent needs this called by hand.
    void Relayout();

private:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};

    Vec2 size{100};
    /// Where the pivot sits in the parent's space when the anchored position is zero.
    Vec2 anchorPoint{0};
};

}  // namespace coilrun
