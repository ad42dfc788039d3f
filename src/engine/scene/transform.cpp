#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/scene/scene_object.h"

namespace coilrun {
namespace {

/// Equal to the bit: a zero keeps its sign, so nothing that follows can tell the difference.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

constexpr Quat unturned{1, 0, 0, 0};
constexpr Vec3 unscaled{1};
const Mat4 unplaced{1};
constexpr std::uint32_t signBit = 0x80000000;
constexpr std::uint32_t exponent = 0x7f800000;

/// Adding products of nought keeps every finite value to the bit, but for a negative zero: that is all that
/// turning by the unturned rotation does.
bool NoughtsKeep(Vec3 point) {
    const auto keeps = [](float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        return bits != signBit && (bits & exponent) != exponent;
    };
    return keeps(point.x) && keeps(point.y) && keeps(point.z);
}

/// Finite and without the sign bit, so that nought times each is a positive nought.
bool Unmirrored(Vec3 scale) {
    const auto unmirrored = [](float value) { return std::bit_cast<std::uint32_t>(value) < exponent; };
    return unmirrored(scale.x) && unmirrored(scale.y) && unmirrored(scale.z);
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
    if (!Same(localRotation, unturned) || !NoughtsKeep(point)) point = glm::conjugate(localRotation) * point;
    // A division by one gives back what it divides.
    if (Same(localScale, unscaled)) return point;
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
    const bool turned = !Same(localRotation, unturned);
    Mat4 local = turned ? glm::mat4_cast(localRotation) : Mat4(1);
    // By name: a vector's index is a switch in the maths library.
    local[0] *= localScale.x;
    local[1] *= localScale.y;
    local[2] *= localScale.z;
    local[3] = Vec4(localPosition, 1);
    const SceneObject* above = Parent();
    const Mat4* aboveToWorld = above ? &above->LocalToWorld() : nullptr;
    placedAsIs = !above && Same(local, unplaced);
    // Most moving objects hang unturned below one placed as it is. The identity adds to each entry products
    // of nought with the others in its column, which leave it as it is when no entry is a negative zero or
    // infinite.
    const bool keptAsItIs =
        !above || (above->placedAsIs && !turned && NoughtsKeep(localPosition) && Unmirrored(localScale));
    localToWorld = keptAsItIs ? local : *aboveToWorld * local;
    ++placementStamp;
    moved = false;
}

}  // namespace coilrun
