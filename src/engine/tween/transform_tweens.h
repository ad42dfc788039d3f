#pragma once

#include "engine/tween/tween.h"

namespace coilrun {

Tween TweenPosition(SceneObject& object, Vec3 end, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 end, float seconds);
Tween TweenLocalX(SceneObject& object, float end, float seconds);
Tween TweenLocalY(SceneObject& object, float end, float seconds);
/// `end` is a `Vec3`, or one factor for all axes.
Tween TweenScale(SceneObject& object, TweenValue end, float seconds);
/// Counter-clockwise in the plane of the screen. Made relative, it can turn any number of times.
Tween TweenAngle(SceneObject& object, float degrees, float seconds);

Tween PunchScale(SceneObject& object, TweenValue strength, float seconds, int vibrato = 10,
                 float elasticity = 1);

}  // namespace coilrun
