/*
 * Makes a row of images move like a snake. A looping tween swings the head sideways, while each
 * call of MoveParts draws every other part toward the one ahead of it, so the swing travels down
 * the body with a delay. Without those calls only the head moves.
 */
#include "progression/shops/skin_viewer.h"

#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"

namespace coilrun {
namespace {

void SetLocalX(SceneObject& part, float x) {
    const Vec3 position = part.LocalPosition();
    part.SetLocalPosition({x, position.y, position.z});
}

}  // namespace

void SkinViewer::StartAnimation(float oscillationWidth, float oscillationSpeed) {
    sway.Kill();
    sway = Tween::Sequence(*this).SetLoops(Tween::forever);
    // With a width of 30 and a speed of 0.5, the head goes to 30, back to 0, to -30 and back to 0
    // in 2 seconds.
    for (const float side : {oscillationWidth, -oscillationWidth}) {
        sway.Append(TweenLocalX(Head().Object(), side, oscillationSpeed).SetEase(Ease::OutSine))
            .Append(TweenLocalX(Head().Object(), 0, oscillationSpeed).SetEase(Ease::InSine));
    }
}

void SkinViewer::MoveParts(float oscillationSpeed, float maxRotation) {
    // The clamp keeps a long frame from carrying a part past its leader. A 0.02 second frame at
    // speed 10 closes 0.2 of the gap.
    const float share = Clamp01(Time::Delta() * oscillationSpeed);
    for (std::size_t i = 1; i < skinParts.size(); ++i) {
        SceneObject& part = skinParts[i]->Object();
        const Vec3 leader = skinParts[i - 1]->Object().LocalPosition();
        SetLocalX(part, Lerp(part.LocalPosition().x, leader.x, share));
        const Vec3 way = leader - part.LocalPosition();
        // A leader straight above gives 90 degrees, so the subtraction makes upright 0. One that
        // is 10 right and 10 up gives 45 - 90 = -45, before the limit.
        const float angle = glm::degrees(std::atan2(way.y, way.x)) - 90;
        part.SetLocalAngle(std::max(-maxRotation, std::min(angle, maxRotation)));
        // The head has no leader to turn toward, so it copies the part behind it.
        if (i == 1) Head().Object().SetLocalRotation(part.LocalRotation());
    }
}

void SkinViewer::StopAnimation() {
    sway.Kill();
    for (const Image* part : skinParts) {
        SetLocalX(part->Object(), 0);
        part->Object().SetLocalAngle(0);
    }
}

}  // namespace coilrun
