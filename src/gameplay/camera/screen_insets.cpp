#include "gameplay/camera/screen_insets.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace coilrun {

float ScreenInsets::InWorld(float pixels, const Camera& camera) {
    return pixels / camera.PixelsPerUnit();
}

float ScreenInsets::WorldY(float pixels, const Camera& camera) {
    // The middle of the screen shows the camera's own height.
    return camera.Object().Position().y + InWorld(pixels - Screen::Size().y / 2, camera);
}

}  // namespace coilrun
