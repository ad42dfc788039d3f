#pragma once

#include "engine/core/color.h"
#include "kits/button/zones/screen_units.h"
#include "kits/button/zones/touch_zone_base.h"

namespace coilrun {

/// A rectangle of the screen. Its left and bottom edges are inside, its right and top edges are not.
class TouchZone_ScreenRectangle : public TouchZoneBase {
public:
    ScreenRectangle screenRectangle;
    Color gizmoColor = colors::red;

    Rect GetScreenRectangle(const Camera& camera) const {
        return screenRectangle.GetScreenRectangleInPixel(camera);
    }

private:
    bool ContainsScreenPointFor(Vec2 screenPoint, const Camera& camera) const override;
    void DisplayGizmos(const Camera& camera) const override;
};

}  // namespace coilrun
