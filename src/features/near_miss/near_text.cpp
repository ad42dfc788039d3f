/*
 * Turns the near miss event into a haptic pulse and a text that fades in and out at the given
 * point. OnEnable hides the text, takes the cohort's settings and subscribes only if the cohort is
 * active.
 */
#include "features/near_miss/near_text.h"

#include "engine/input/input.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/ui_rect.h"
#include "features/near_miss/near_caster.h"
#include "kits/haptics/haptic_feedback_manager.h"
#include "kits/ui/utility_extensions.h"

namespace coilrun {

void NearText::OnNearPass(Vec3 point) {
    if (cohort.UseHaptic) HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Light);
    // The pulse and the text are switched separately, so either can come without the other.
    if (!cohort.UseText) return;

    Object().Require<UIRect>().SetAnchoredPosition(Vec2(point));
    const Vec3 mapped = Object().Position();
    Log::Info("Near: OnNearPass with position: ({:.2f}, {:.2f}, {:.2f}) mapped to ({:.2f}, {:.2f}, {:.2f})",
              point.x, point.y, point.z, mapped.x, mapped.y, mapped.z);

    // Fading in, holding and fading out share the time equally, about 0.17 s each at the default
    // 0.5.
    const float third = VisibleDuration / 3;
    // A near miss during an earlier text restarts the sequence, so two fades never compete for the
    // same group.
    tween.Kill();
    tween = Tween::Sequence(*this)
                .Append(TweenFade(*Canvas, 1, third))
                .AppendInterval(third)
                .Append(TweenFade(*Canvas, 0, third));
}

void NearText::OnEnable() {
    UtilityExtensions::SetVisibility(*Canvas, false);
    cohort = QXNearCohort::GetConfig();
    if (cohort.IsActive) NearCaster::OnNear.Subscribe(this, &NearText::OnNearPass);
}

void NearText::OnDisable() {
    NearCaster::OnNear.Unsubscribe(this);
}

void NearText::Update() {
    // For trying the feedback out.
    if (Input::Keyboard(Key{'n'}).freshlyDown && !Input::Typing()) OnNearPass({5, 5, 0});
}

}  // namespace coilrun
