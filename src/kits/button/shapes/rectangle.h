#pragma once

#include <array>
#include <optional>

#include "engine/core/color.h"
#include "kits/button/shapes/space_2d_utility.h"

namespace coilrun {

/// A rectangle in the plane of whichever object it is asked about; (x, y) is its centre. Its left and bottom
/// edges are inside, its right and top edges are not.
struct Rectangle {
    /// Clockwise from the bottom left.
    using Corners = std::array<Vec3, 4>;

    /// How an object would lie on the screen if it faced the camera squarely.
    struct AlignedInfos {
        /// Null when there is no camera at all, and then the rest is zero.
        const Camera* camera = nullptr;
        /// With its depth in z.
        Vec3 center{};
        /// Pixels, or shares of the viewport, for each local unit.
        Vec2 scale{};
    };

    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;

    static constexpr int VertexCount() { return 4; }
    Vec2 Size() const { return {width, height}; }
    void SetSize(Vec2 size) { *this = {x, y, size.x, size.y}; }
    Vec2 Extent() const { return Size() / 2.0f; }
    Vec2 Center() const { return {x, y}; }
    Vec2 Left() const { return Toward({-1, 0}); }
    Vec2 Right() const { return Toward({1, 0}); }
    Vec2 Top() const { return Toward({0, 1}); }
    Vec2 Bottom() const { return Toward({0, -1}); }
    Vec2 TopLeft() const { return Toward({-1, 1}); }
    Vec2 TopRight() const { return Toward({1, 1}); }
    Vec2 BottomRight() const { return Toward({1, -1}); }
    Vec2 BottomLeft() const { return Toward({-1, -1}); }
    Rect GetRect() const { return {BottomLeft().x, BottomLeft().y, width, height}; }

    Corners GetLocalVertices() const;
    Corners GetWorldVertices(const SceneObject* transform) const;
    static Vec3 TransformLocal2DPointIntoWorldSpace(const SceneObject* transform, Vec2 point);
    static Vec2 ProjectIntoLocalSpace(const SceneObject* transform, Vec3 worldPoint);

    bool Contains(Vec2 localPoint) const { return GetRect().Contains(localPoint); }
    bool Contains(const SceneObject* transform, Vec3 worldPoint) const;
    bool Contains(const SceneObject* transform, const Camera& camera, Vec2 screenPoint) const;
    std::optional<PlaneHit> Raycast(const SceneObject* transform, const Ray& ray) const;
    /// The world point of the rectangle that is under a screen point.
    std::optional<Vec3> Project(const SceneObject* transform, const Camera& camera, Vec2 screenPoint) const;

    // In what follows a null camera stands for the main one.

    static AlignedInfos GetScreenAlignedTransformInfos(const SceneObject& transform, const Camera* camera);
    static AlignedInfos GetViewportAlignedTransformInfos(const SceneObject& transform, const Camera* camera);
    /// Around the object, whatever x and y are, and counted from the top left of the screen.
    Rect GetScreenAlignedRectangle(const SceneObject& transform, const Camera* camera) const;
    /// Around the object, and counted from the bottom left.
    Rect GetViewportAlignedRectangle(const SceneObject& transform, const Camera* camera) const;
    Corners GetScreenAlignedVertices(const SceneObject& transform, const Camera* camera) const;
    static Vec3 TransformLocal2DPointIntoScreenAlignedWorldSpace(const AlignedInfos& infos, Vec2 point);

    void DisplayLinesGizmos(const SceneObject* transform, Color color) const;
    void DisplayScreenAlignedLinesGizmos(const SceneObject& transform, const Camera* camera,
                                         Color color) const;

private:
    Vec2 Toward(Vec2 side) const { return Center() + Extent() * side; }
};

}  // namespace coilrun
