/*
 * Builds clips channel by channel: each shorthand binds a setter of the scene object to a curve,
 * and all end in `AddChannel`, which keeps the clip's length and event flag in step with its
 * channels.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace coilrun {
namespace {

// Reads the whole position and writes back one changed axis, so that separate channels can drive x
// and y of the same object.
template <int axis>
void SetLocalCoordinate(SceneObject& object, float value) {
    Vec3 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
}

}  // namespace

AnimationClip& AnimationClip::Scale(std::string target, KeyCurve curve) {
    const auto write = [](SceneObject& object, float value) { object.SetLocalScale(value); };
    return Drive<SceneObject>(std::move(target), write, std::move(curve));
}

AnimationClip& AnimationClip::Angle(std::string target, KeyCurve degrees) {
    return Drive<SceneObject>(std::move(target), &SceneObject::SetLocalAngle, std::move(degrees));
}

AnimationClip& AnimationClip::LocalX(std::string target, KeyCurve curve) {
    return Drive<SceneObject>(std::move(target), &SetLocalCoordinate<0>, std::move(curve));
}

AnimationClip& AnimationClip::LocalY(std::string target, KeyCurve curve) {
    return Drive<SceneObject>(std::move(target), &SetLocalCoordinate<1>, std::move(curve));
}

AnimationClip& AnimationClip::AddChannel(Channel channel) {
    // The clip only ever grows: at 0.5 s, a curve ending at 0.16 leaves it as it is, and one
    // ending at 0.8 stretches it to 0.8.
    length = std::max(length, channel.curve.EndTime());
    hasEvents |= channel.isEvent;
    channels.push_back(std::move(channel));
    return *this;
}

}  // namespace coilrun
