/*
 * Lays a rectangle in the plane of an object passed to each call, and maps it between local, world
 * and screen space. Hit tests build on one another: the screen test asks Project, which asks
 * Raycast, which meets the plane and then checks the local bounds. The aligned methods share
 * GetScreenAlignedTransformInfos, which reads the object's position and scale but not its
 * rotation.
 */
#include "kits/button/shapes/rectangle.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gizmo_utility.h"
#include "engine/scene/scene_object.h"

namespace coilrun {

Rectangle::Corners Rectangle::GetLocalVertices() const {
    // A centre of (1, 2) with width 4 and height 2 gives (-1, 1), (-1, 3), (3, 3) and (3, 1).
    return {Vec3(BottomLeft(), 0), Vec3(TopLeft(), 0), Vec3(TopRight(), 0), Vec3(BottomRight(), 0)};
}

Rectangle::Corners Rectangle::GetWorldVertices(const SceneObject* transform) const {
    Corners corners = GetLocalVertices();
    // The corner narrows to two coordinates on the way in, which loses nothing because its z is
    // zero.
    for (Vec3& corner : corners) corner = TransformLocal2DPointIntoWorldSpace(transform, corner);
    return corners;
}

Vec3 Rectangle::TransformLocal2DPointIntoWorldSpace(const SceneObject* transform, Vec2 point) {
    return Space2DUtility::ToWorld(transform, {point, 0});
}

Vec2 Rectangle::ProjectIntoLocalSpace(const SceneObject* transform, Vec3 worldPoint) {
    return Space2DUtility::ToLocal(transform, worldPoint);
}

bool Rectangle::Contains(const SceneObject* transform, Vec3 worldPoint) const {
    return Contains(ProjectIntoLocalSpace(transform, worldPoint));
}

bool Rectangle::Contains(const SceneObject* transform, const Camera& camera, Vec2 screenPoint) const {
    return Project(transform, camera, screenPoint).has_value();
}

std::optional<PlaneHit> Rectangle::Raycast(const SceneObject* transform, const Ray& ray) const {
    const std::optional<PlaneHit> hit = Space2DUtility::Compute2DObjectPlane(transform).Raycast(ray);
    // The hit is a world point, so it goes back into local space before the bounds are tested. The
    // object's rotation and scale are thereby accounted for.
    return hit && Contains(transform, hit->point) ? hit : std::nullopt;
}

std::optional<Vec3> Rectangle::Project(const SceneObject* transform, const Camera& camera,
                                       Vec2 screenPoint) const {
    const std::optional<PlaneHit> hit = Raycast(transform, camera.ScreenPointToRay(screenPoint));
    return hit ? std::optional(hit->point) : std::nullopt;
}

// With a world scale of (2, 1) and 100 pixels per unit, the scale comes out as (200, 100) pixels
// for each local unit.
Rectangle::AlignedInfos Rectangle::GetScreenAlignedTransformInfos(const SceneObject& transform,
                                                                  const Camera* camera) {
    if (!camera) camera = Camera::Main();
    // The main camera can be missing too. Callers then receive a null camera with a zero centre
    // and scale.
    if (!camera) return {};
    // The view is orthographic, so a pixel has one length at every depth.
    return {camera, camera->WorldToScreenPoint(transform.Position()),
            Vec2(transform.WorldScale()) * camera->PixelsPerUnit()};
}

Rectangle::AlignedInfos Rectangle::GetViewportAlignedTransformInfos(const SceneObject& transform,
                                                                    const Camera* camera) {
    const AlignedInfos pixels = GetScreenAlignedTransformInfos(transform, camera);
    // Dividing z by 1 keeps the depth as it was. On a screen 1920 pixels wide, a centre at 960
    // becomes 0.5 and a scale of 192 becomes 0.1.
    return {pixels.camera, pixels.center / Vec3(Screen::Size(), 1), pixels.scale / Screen::Size()};
}

Rect Rectangle::GetScreenAlignedRectangle(const SceneObject& transform, const Camera* camera) const {
    const AlignedInfos infos = GetScreenAlignedTransformInfos(transform, camera);
    // The centre's y counts upwards while the result counts downwards, so it is flipped: 200 on a
    // screen 1080 high becomes 880. Without a camera the rectangle has no size.
    return Rect::Around({infos.center.x, Screen::Size().y - infos.center.y}, Size() * infos.scale);
}

Rect Rectangle::GetViewportAlignedRectangle(const SceneObject& transform, const Camera* camera) const {
    const AlignedInfos infos = GetViewportAlignedTransformInfos(transform, camera);
    // Viewport y counts upwards in both the infos and the result, so there is no flip.
    return Rect::Around(infos.center, Size() * infos.scale);
}

Rectangle::Corners Rectangle::GetScreenAlignedVertices(const SceneObject& transform,
                                                       const Camera* camera) const {
    const AlignedInfos infos = GetScreenAlignedTransformInfos(transform, camera);
    Corners corners = GetLocalVertices();
    // Local corners already include x and y, so these vertices shift with the rectangle's centre,
    // unlike the aligned rectangles above.
    for (Vec3& corner : corners) corner = TransformLocal2DPointIntoScreenAlignedWorldSpace(infos, corner);
    return corners;
}

Vec3 Rectangle::TransformLocal2DPointIntoScreenAlignedWorldSpace(const AlignedInfos& infos, Vec2 point) {
    // The offset is added in pixels at the centre's own depth, so the corners end up facing the
    // camera. Without a camera, all of them fall on the world's origin.
    return infos.camera ? infos.camera->ScreenToWorldPoint(infos.center + Vec3(point * infos.scale, 0))
                        : Vec3(0);
}

void Rectangle::DisplayLinesGizmos(const SceneObject* transform, Color color) const {
    GizmoUtility::DrawOutline(GetWorldVertices(transform), color);
}

void Rectangle::DisplayScreenAlignedLinesGizmos(const SceneObject& transform, const Camera* camera,
                                                Color color) const {
    GizmoUtility::DrawOutline(GetScreenAlignedVertices(transform, camera), color);
}

}  // namespace coilrun
