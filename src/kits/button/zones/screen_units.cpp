/*
 * Turns lengths and rectangles given in pixels or percentages into pixel positions within a
 * viewport. Values are first scaled to pixels, then docked to a corner or the centre, which also
 * adds the viewport's own origin. Nothing is stored, so results depend on the arguments alone.
 */
#include "kits/button/zones/screen_units.h"

#include "engine/render/camera.h"

namespace coilrun {
namespace {

using Unit = EScreenScalarUnit;
using Orientation = EScreenScalarUseOrientation;

/// The length that a percentage is a share of.
float WholeLength(Unit unit, Orientation orientation, Rect viewport) {
    switch (unit) {
        // Only this unit depends on the axis: on 1920 by 1080, 50 gives 960 across and 540 up. The
        // others use one length for both axes, so equal percentages make a square.
        case Unit::ScreenPercent: return orientation == Orientation::Width ? viewport.width : viewport.height;
        case Unit::ScreenHeightPercent: return viewport.height;
        case Unit::ScreenWidthPercent: return viewport.width;
        case Unit::ScreenMaxDimensionPercent: return std::max(viewport.width, viewport.height);
        case Unit::ScreenMinDimensionPercent: return std::min(viewport.width, viewport.height);
        default: return 0;
    }
}

}  // namespace

ScreenViewport::ScreenViewport(const Camera& camera) : Rect(camera.PixelRect()) {}

bool ScreenScalarUtility::IsUnitInPercent(Unit unit) {
    // Relies on the enum order: the percentage units must stay contiguous between these two.
    return unit >= Unit::ScreenPercent && unit <= Unit::ScreenMinDimensionPercent;
}

float ScreenScalarUtility::GetScreenDistanceInPixel(float value, Unit unit, Orientation orientation,
                                                    ScreenViewport viewport) {
    if (unit == Unit::Pixel) return value;
    // Multiplies by 0.01: 10 percent of a 1920 pixel width is 192.
    return ConvertPercentFromDecimalToInspectorUnit(WholeLength(unit, orientation, viewport) * value);
}

float ScreenScalarUtility::GetScreenPointCoordinateInPixel(float value, Unit unit, Orientation orientation,
                                                           EScreenDocking docking, ScreenViewport viewport) {
    const float pixels = GetScreenDistanceInPixel(value, unit, orientation, viewport);
    return ScreenDockingUtility::ComputeDockedScreenPoint(pixels, orientation, docking, viewport);
}

float ScreenDockingUtility::ComputeDockedScreenPoint(float value, Orientation orientation,
                                                     EScreenDocking docking, Rect viewport) {
    const bool across = orientation == Orientation::Width;
    const int axis = across ? 0 : 1;
    // Only the docking side on the requested axis matters. For BottomRight in a viewport from 0 to
    // 1920, a value of 10 across gives 1910, while the vertical axis counts up from the bottom.
    if (across ? LeftDocking(docking) : BottomDocking(docking)) return viewport.Min()[axis] + value;
    if (across ? RightDocking(docking) : TopDocking(docking)) return viewport.Max()[axis] - value;
    return CenterDocking(docking) ? viewport.Centre()[axis] + value : 0;
}

// The result is placed by its lower left corner, so docking right or top must add the size to the
// inset. A 100 by 50 rectangle at (10, 20), docked TopRight on 1920 by 1080, has offset (110, 70)
// and starts at (1810, 1010), leaving gaps of 10 and 20.
Rect ScreenDockingUtility::ComputeDockedScreenRectangle(Rect local, EScreenDocking docking, Rect viewport) {
    Vec2 offset = local.Min();
    if (RightDocking(docking)) offset.x += local.width;
    if (TopDocking(docking)) offset.y += local.height;
    // Negating the centre puts the middle of the rectangle on the middle of the viewport when the
    // local centre is zero. The rectangle above has its centre at (60, 45), so it starts at (900,
    // 495).
    if (CenterDocking(docking)) offset = -local.Centre();
    return {ComputeDockedScreenPoint(offset.x, Orientation::Width, docking, viewport),
            ComputeDockedScreenPoint(offset.y, Orientation::Height, docking, viewport), local.width,
            local.height};
}

Rect ScreenRectangleUtility::GetLocalScreenRectangleInPixel(Rect rectangle, Unit unit,
                                                            ScreenViewport viewport) {
    const auto pixels = [&](float value, Orientation orientation) {
        return ScreenScalarUtility::GetScreenDistanceInPixel(value, unit, orientation, viewport);
    };
    return {pixels(rectangle.x, Orientation::Width), pixels(rectangle.y, Orientation::Height),
            pixels(rectangle.width, Orientation::Width), pixels(rectangle.height, Orientation::Height)};
}

Rect ScreenRectangleUtility::GetScreenRectangleInPixel(Rect rectangle, Unit unit, EScreenDocking docking,
                                                       ScreenViewport viewport) {
    // Scaling comes first because docking adds the rectangle's size to its offset, and both must
    // be in pixels.
    const Rect local = GetLocalScreenRectangleInPixel(rectangle, unit, viewport);
    return ScreenDockingUtility::ComputeDockedScreenRectangle(local, docking, viewport);
}

}  // namespace coilrun
