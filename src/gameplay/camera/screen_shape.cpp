/*
 * Fits the camera's view and an object's height to the shape of the screen, both through the same
 * ratio.
 */
#include "gameplay/camera/screen_shape.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace coilrun {

float ScreenTallness(float referenceWidth, float referenceHeight) {
    const Vec2 screen = Screen::Size();
    const float divisor = referenceHeight * screen.x;
    return divisor == 0 ? 1 : referenceWidth * screen.y / divisor;
}

void CameraAdaptSizeToKeepSameWidth::LateUpdate() {
    // Half the width times height over width: 10.8 on a 1080 by 1920 screen gives 5.4 * 1.78,
    // about 9.6.
    if (Screen::Width() != 0) cameraComponent->halfHeight = width / 2 * ScreenTallness(1, 1);
}

void AdaptOffsetYWithRatioChangeOnAwake::Wake() {
    if (refHeight * Screen::Size().x == 0) return;
    const Vec3 position = Object().Position();
    Object().SetLocalPosition({position.x, offsetY * ScreenTallness(refWidth, refHeight), position.z});
}

}  // namespace coilrun
