/*
 * Makes tweens of an object's position, scale and angle by handing `Tween::To` a way to read the
 * property and a way to write it.
 */
#include "engine/tween/transform_tweens.h"

namespace coilrun {
namespace {

// Each write reads the whole position afresh and replaces one coordinate, so tweens of x and y can
// run on the same object together.
Tween TweenLocalCoordinate(SceneObject& object, int axis, float end, float seconds) {
    const auto get = [axis](const SceneObject& moved) { return moved.LocalPosition()[axis]; };
    const auto set = [axis](SceneObject& moved, float value) {
        Vec3 position = moved.LocalPosition();
        position[axis] = value;
        moved.SetLocalPosition(position);
    };
    return Tween::To(object, get, set, end, seconds);
}

}  // namespace

Tween TweenPosition(SceneObject& object, Vec3 end, float seconds) {
    return Tween::To(object, &SceneObject::Position, &SceneObject::SetPosition, end, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 end, float seconds) {
    return Tween::To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, seconds);
}

Tween TweenLocalX(SceneObject& object, float end, float seconds) {
    return TweenLocalCoordinate(object, 0, end, seconds);
}

Tween TweenLocalY(SceneObject& object, float end, float seconds) {
    return TweenLocalCoordinate(object, 1, end, seconds);
}

Tween TweenScale(SceneObject& object, TweenValue end, float seconds) {
    const auto set = [](SceneObject& scaled, Vec3 value) { scaled.SetLocalScale(value); };
    return Tween::To(object, &SceneObject::LocalScale, set, end, seconds);
}

// The angle is blended as a plain number: from 350 to 10 it turns back by 340 degrees, not on by
// 20.
Tween TweenAngle(SceneObject& object, float degrees, float seconds) {
    return Tween::To(object, &SceneObject::LocalAngle, &SceneObject::SetLocalAngle, degrees, seconds);
}

// `Punch` turns the end value into the size of the swings, so the scale returns to its start. A
// strength of 0.2 over one second swings by 0.2 first, then by -0.18.
Tween PunchScale(SceneObject& object, TweenValue strength, float seconds, int vibrato, float elasticity) {
    return TweenScale(object, strength, seconds).Punch(vibrato, elasticity);
}

}  // namespace coilrun
