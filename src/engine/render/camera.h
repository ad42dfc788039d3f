#pragma once

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace coilrun {

/// An orthographic view along its object's z axis that fills the screen. Screen points are in pixels and
/// viewport points in shares of the screen, both from the bottom left; their z is the distance along the
/// view.
class Camera : public Component {
public:
    /// Half the visible height, in world units.
    float halfHeight = 5;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Color background = colors::black;

    /// The camera that draws the game's scene: the first one enabled. Null when there is none.
    static Camera* Main();

    Rect PixelRect() const;
    float PixelsPerUnit() const;
    Affine WorldToScreen() const;
    /// The part of the plane z = 0 that is in view.
    Rect VisibleBounds() const;

    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    /// It starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

private:
    void OnEnable() override;
    bool RunsWhileEditing() const override { return true; }
};

}  // namespace coilrun
