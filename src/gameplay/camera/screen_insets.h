#pragma once

namespace coilrun {

class Camera;

/// How much of the screen the scene's screens cover over the board, in pixels: the strip of figures at the
/// top and a panel at the foot while one shows. A scene service: the screens write it every frame, and the
/// camera and the board read it.
struct ScreenInsets {
    /// Down from the top of the screen.
    float top = 0;
    /// Up from the bottom of the screen; 0 while nothing covers the foot.
    float bottom = 0;

    /// A height on the screen in pixels, such as an inset, in world units as the camera shows it.
    static float InWorld(float pixels, const Camera& camera);
    /// The world y shown through the camera at a height in pixels up from the bottom of the screen.
    static float WorldY(float pixels, const Camera& camera);
};

}  // namespace coilrun
