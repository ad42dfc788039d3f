#include "engine/scene/scene_object.h"

namespace coilrun {

float SceneObject::LocalAngle() const {
    const Vec3 right = localRotation * Vec3(1, 0, 0);
    return glm::degrees(std::atan2(right.y, right.x));
}

void SceneObject::SetLocalPosition(Vec3 value) {
    localPosition = value;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
    localRotation = value;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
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
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    localToWorld = Parent() ? parent->LocalToWorld() * local : local;
    moved = false;
}

}  // namespace coilrun
