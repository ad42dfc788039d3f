#pragma once

#include "engine/core/math.h"

namespace coilrun {

class Camera;

/// Percentages are written from 0 to 100.
enum class EScreenScalarUnit {
    Pixel,
    ScreenPercent,
    ScreenHeightPercent,
    ScreenWidthPercent,
    ScreenMaxDimensionPercent,
    ScreenMinDimensionPercent
};
enum class EScreenScalarUseOrientation { Height, Width };
enum class EScreenDocking { BottomLeft, BottomRight, TopLeft, TopRight, Center };

/// The pixels that screen units are measured against: any rectangle, or those that a camera draws on.
struct ScreenViewport : Rect {
    ScreenViewport(Rect pixels) : Rect(pixels) {}
    ScreenViewport(const Camera& camera);
};

/// Turns lengths in screen units into pixels.
class ScreenScalarUtility {
public:
    static constexpr float mc_fPercentInspectorUnit = 0.01f;

    static bool IsUnitInPercent(EScreenScalarUnit unit);
    static float ConvertPercentFromDecimalToInspectorUnit(float value) {
        return value * mc_fPercentInspectorUnit;
    }

    static float GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                          EScreenScalarUseOrientation orientation, ScreenViewport viewport);
    static float GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                 EScreenScalarUseOrientation orientation,
                                                 EScreenDocking docking, ScreenViewport viewport);
};

/// Places pixel offsets against a corner or the centre of a viewport. From a corner, offsets count inward.
class ScreenDockingUtility {
public:
    static bool LeftDocking(EScreenDocking docking) {
        return docking == EScreenDocking::BottomLeft || docking == EScreenDocking::TopLeft;
    }
    static bool RightDocking(EScreenDocking docking) {
        return docking == EScreenDocking::BottomRight || docking == EScreenDocking::TopRight;
    }
    static bool BottomDocking(EScreenDocking docking) {
        return docking == EScreenDocking::BottomLeft || docking == EScreenDocking::BottomRight;
    }
    static bool TopDocking(EScreenDocking docking) {
        return docking == EScreenDocking::TopLeft || docking == EScreenDocking::TopRight;
    }
    static bool CenterDocking(EScreenDocking docking) { return docking == EScreenDocking::Center; }

    /// From the centre, a positive value moves the point right or up.
    static float ComputeDockedScreenPoint(float value, EScreenScalarUseOrientation orientation,
                                          EScreenDocking docking, Rect viewport);
    /// From the centre, a positive offset moves the rectangle left and down.
    static Rect ComputeDockedScreenRectangle(Rect local, EScreenDocking docking, Rect viewport);
};

/// Turns rectangles in screen units into pixels.
class ScreenRectangleUtility {
public:
    /// Not docked yet.
    static Rect GetLocalScreenRectangleInPixel(Rect rectangle, EScreenScalarUnit unit,
                                               ScreenViewport viewport);
    static Rect GetScreenRectangleInPixel(Rect rectangle, EScreenScalarUnit unit, EScreenDocking docking,
                                          ScreenViewport viewport);
};

/// A rectangle that keeps its place on any screen.
struct ScreenRectangle {
    Rect rectangle;
    /// The unit of `rectangle`.
    EScreenScalarUnit t = EScreenScalarUnit::Pixel;
    EScreenDocking docking = EScreenDocking::BottomLeft;

    Rect GetLocalScreenRectangleInPixel(ScreenViewport viewport) const {
        return ScreenRectangleUtility::GetLocalScreenRectangleInPixel(rectangle, t, viewport);
    }
    Rect GetScreenRectangleInPixel(ScreenViewport viewport) const {
        return ScreenRectangleUtility::GetScreenRectangleInPixel(rectangle, t, docking, viewport);
    }
};

}  // namespace coilrun
