/*
 * Converts between world, screen and viewport space for an orthographic view. The two conversions
 * between world and screen points undo each other and the viewport ones and the ray build on them,
 * so a change to one needs its mirror image in the other. The scale is worked out from the
 * screen's height at each call.
 */
#include "engine/render/camera.h"

#include "engine/host/screen.h"
#include "engine/scene/scene.h"

namespace coilrun {

Camera* Camera::Main() {
    Camera* first = nullptr;
    Scene::Main().Service<ActiveList<Camera>>().ForEach([&](Camera& camera) {
        if (!first) first = &camera;
    });
    return first;
}

Rect Camera::PixelRect() const {
    return Rect::Between({0, 0}, Screen::Size());
}

// With a `halfHeight` of 3 on a screen 600 pixels tall, a unit is 600 / (2 * 3) = 100 pixels.
// `halfHeight` must not be zero.
float Camera::PixelsPerUnit() const {
    return Screen::Size().y / (2 * halfHeight);
}

Affine Camera::WorldToScreen() const {
    const Affine view = Affine::Of(Vec3(0), glm::inverse(Object().Rotation()), Vec3(PixelsPerUnit()));
    return {view.x, view.y, Vec2(WorldToScreenPoint(Vec3(0)))};
}

Rect Camera::VisibleBounds() const {
    return Affine::Of(Object().Position(), Object().Rotation(), Vec3(1 / PixelsPerUnit()))
        .Bounds(Rect::Around({0, 0}, Screen::Size()));
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = glm::inverse(Object().Rotation()) * (point - Object().Position());
    return {Vec2(seen) * PixelsPerUnit() + Screen::Size() / 2.0f, seen.z};
}

// The steps of `WorldToScreenPoint` in reverse: centre, scale, turn, then move.
Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec3 seen((Vec2(point) - Screen::Size() / 2.0f) / PixelsPerUnit(), point.z);
    return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    return WorldToScreenPoint(point) / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    return ScreenToWorldPoint(point * Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return {ScreenToWorldPoint({point, nearPlane}), Object().Rotation() * Vec3(0, 0, 1)};
}

void Camera::OnEnable() {
    Object().GetScene().Service<ActiveList<Camera>>().Add(*this);
}

}  // namespace coilrun
