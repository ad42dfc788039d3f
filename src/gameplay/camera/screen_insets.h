#pragma once

#include "engine/render/camera.h"

namespace coilrun {

/// How much of the screen the scene's screens cover over the board, in pixels: the strip of figures at the
/// top and a panel at the foot while one shows. A scene service: the screens write it every frame, and the
/// camera and the board read it.
struct ScreenInsets {
    /// Down from the top of the screen.
    float top = 0;
    /// Up from the bottom of the screen; 0 while nothing covers the foot.
    float bottom = 0;

    /// The top and bottom insets, in world units as that camera shows them.
    float TopInWorld(const Camera& camera) const { return InWorld(top, camera); }
    float BottomInWorld(const Camera& camera) const { return InWorld(bottom, camera); }

private:
    static float InWorld(float pixels, const Camera& camera) { return pixels / camera.PixelsPerUnit(); }
};

}  // namespace coilrun
