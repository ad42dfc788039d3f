#include <cstring>

#include "engine/scene/scene_object.h"

namespace coilrun {
namespace {

/// Equal to the bit: a zero keeps its sign, so nothing that follows can tell the difference.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

float SceneObject::LocalAngle() const {
    const Vec3 right = localRotation * Vec3(1, 0, 0);
    return glm::degrees(std::atan2(right.y, right.x));
}

// What stays put marks nothing below it as moved.
void SceneObject::SetLocalPosition(Vec3 value) {
    if (Same(localPosition, value)) return;
    localPosition = value;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
    if (Same(localRotation, value)) return;
    localRotation = value;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (Same(localScale, value)) return;
    localScale = value;
    MarkMoved();
}

Quat SceneObject::Rotation() const {
    return Parent() ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const {
    return Parent() ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(Parent() ? parent->ToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    SetLocalRotation(Parent() ? glm::inverse(parent->Rotation()) * value : value);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    Vec3 point = (Parent() ? parent->ToLocal(worldPoint) : worldPoint) - localPosition;
    point = glm::conjugate(localRotation) * point;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}

void SceneObject::MarkMoved() {
    // Everything below a moved object is already marked.
    if (std::exchange(moved, true)) return;
    for (const auto& child : children) child->MarkMoved();
}

void SceneObject::UpdateLocalToWorld() const {
    // Most objects are never turned, and the cast of the unturned rotation is the identity to the bit.
    static constexpr Quat unturned{1, 0, 0, 0};
    Mat4 local = Same(localRotation, unturned) ? Mat4(1) : glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    localToWorld = Parent() ? parent->LocalToWorld() * local : local;
    ++placementStamp;
    moved = false;
}

}  // namespace coilrun
