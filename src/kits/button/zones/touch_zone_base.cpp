/*
 * Resolves the camera anew on each call, so the overrides for hit tests and gizmos receive a
 * reference and run only when a camera exists.
 */
#include "kits/button/zones/touch_zone_base.h"

#include "engine/render/camera.h"

namespace coilrun {

const Camera* TouchZoneBase::GetCamera() const {
    return cameraComponent ? cameraComponent.Get() : Camera::Main();
}

bool TouchZoneBase::ContainsScreenPoint(Vec2 screenPoint) const {
    const Camera* camera = GetCamera();
    return camera && ContainsScreenPointFor(screenPoint, *camera);
}

void TouchZoneBase::DrawOverlay() {
    if (const Camera* camera = GetCamera()) DisplayGizmos(*camera);
}

}  // namespace coilrun
