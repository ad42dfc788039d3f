/*
 * Fades the boss offer in and out and passes a successful video on as the accept event. Show
 * activates the object, whose OnEnable hooks up the buttons and starts the looping tweens; Hide
 * fades it out and then deactivates it, and OnDisable undoes both. Accepting hides the pop-up
 * without waiting for the video, so the outcome can arrive after it has gone.
 */
#include "features/boss_level/boss_level_popup.h"

#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "features/boss_level/boss_level_logic.h"
#include "kits/ui/utility_extensions.h"
#include "sdk/tamrisk.h"

namespace coilrun {
namespace {

constexpr float fadeSeconds = 0.5f;

/// The group takes presses once it is fully there.
Tween FadeIn(CanvasGroup& group) {
    return TweenFade(group, 1, fadeSeconds).OnComplete([&group] {
        UtilityExtensions::SetVisibility(group, true);
    });
}

}  // namespace

void BossLevelPopup::Show() {
    // A fade-out left running from Hide would deactivate the object at its end, in the middle of
    // the new showing.
    fade.Kill();
    denyFade.Kill();
    Object().SetActive(true);
    // Presses are kept from what lies behind from the first frame, although the buttons react only
    // after the fade.
    Canvas->blocksPointer = true;
    fade = FadeIn(*Canvas);
    denyFade = FadeIn(UtilityExtensions::SetVisibility(*DenyButtonCanvas, false)).SetDelay(DenyButtonDelay);
    isShowing = true;
}

void BossLevelPopup::Hide() {
    fade.Kill();
    Canvas->interactable = false;
    Canvas->blocksPointer = false;
    fade = TweenFade(*Canvas, 0, fadeSeconds).OnComplete({this, [this] { Object().SetActive(false); }});
    isShowing = false;
}

void BossLevelPopup::Accept() {
    Tamrisk::ShowRewardedVideo(Bind(&BossLevelPopup::OnRewardedVideoShown), "BossLevelEnterRewardedVideo");
    Hide();
}

void BossLevelPopup::OnRewardedVideoShown(bool success) {
    // A failed video raises nothing: the level stays ordinary, and the offer has already been
    // counted as made.
    if (success) BossLevelEvents::SendOnBossLevelAccept();
}

void BossLevelPopup::OnEnable() {
    AcceptButton->onClick.Subscribe(this, &BossLevelPopup::Accept);
    DenyButton->onClick.Subscribe(this, &BossLevelPopup::Deny);
    if (RotateShine) TurnShine();
    PulseAcceptButton();
}

void BossLevelPopup::OnDisable() {
    if (AcceptButton) AcceptButton->onClick.Unsubscribe(this);
    if (DenyButton) DenyButton->onClick.Unsubscribe(this);
    rotateTween.Kill();
    acceptButtonSequence.Kill();
}

void BossLevelPopup::TurnShine() {
    // Half a turn takes 180 / RotateSpeed seconds, 2 at the default 90. Each loop adds to the last
    // angle, so the turning is steady and has no jump.
    rotateTween = TweenAngle(RotateShine->Object(), 180, 180 / RotateSpeed)
                      .SetRelative()
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::forever, LoopKind::Incremental);
}

void BossLevelPopup::PulseAcceptButton() {
    acceptButtonSequence = Tween::Sequence(*this).SetDelay(2).SetLoops(Tween::forever);
    // Four steps of 0.25 s make one second of pulsing, a larger beat and then a smaller one,
    // before a second of rest. Ending on 1.0 lets the next loop start from normal size.
    for (const float scale : {1.1f, 1.0f, 1.05f, 1.0f}) {
        acceptButtonSequence.Append(TweenScale(AcceptButton->Object(), scale, 0.25f));
    }
    acceptButtonSequence.AppendInterval(1);
}

void SparkleTween::OnEnable() {
    // A random length and a random delay keep several sparkles from fading in step.
    const float seconds = Random::Looks().Range(0.75f, 1.25f);
    const float delay = Random::Looks().Range(0.0f, 1.0f);
    sparkleSeq = TweenFade(*SparkleCanvasGroup, 1, seconds)
                     .From(0.0f)
                     .SetDelay(delay)
                     .SetLoops(Tween::forever, LoopKind::Yoyo);
}

}  // namespace coilrun
