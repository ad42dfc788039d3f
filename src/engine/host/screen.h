#pragma once

#include "engine/core/math.h"

namespace coilrun {

/// What the game draws on, in pixels from the bottom left. It follows the host's display from frame to frame.
class Screen {
public:
    static Vec2 Size();
    static int Width() { return static_cast<int>(Size().x); }
    static int Height() { return static_cast<int>(Size().y); }
    static Rect SafeArea();
    /// 0 when unknown.
    static float DotsPerInch();

    /// Draws at another resolution than the display's; the host stretches the picture. The ratio between the
    /// two is kept when the display is resized.
    static void SetResolution(int width, int height);
    /// Screen pixels for each pixel of the display.
    static Vec2 ResolutionScale();
};

}  // namespace coilrun
