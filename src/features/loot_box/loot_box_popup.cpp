/*
 * Brings the prize popup in with a move, a growth and a fade, turns the rays behind it, and hides
 * it after a timeout. Show and Hide share one sequence and one timer, and each stops what the
 * other left running before starting its own.
 */
#include "features/loot_box/loot_box_popup.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"

namespace coilrun {

void LootBoxPopup::Show() {
    const float seconds = ShowAnimStartMoveDuration;
    Group->blocksPointer = true;
    seq.Kill();
    // The fade is the longest part, 1.5 * 0.5 = 0.75 s by default. With the 1.5 s interval after
    // it, the group becomes interactable after 2.25 s.
    seq =
        Tween::Sequence(*this)
            .Append(TweenAnchoredPosition(*Rect, startPos, seconds).From(startPos + ShowAnimStartMoveOffset))
            .Join(TweenScale(Rect->Object(), 1.0f, seconds).From(0.5f))
            .Join(TweenFade(*Group, 1, 1.5f * seconds))
            .AppendInterval(1.5f)
            .OnComplete({this, [this] { Group->interactable = true; }});
    Shine();
    // An earlier showing's timer would otherwise cut this one short.
    Cancel(timeOut);
    timeOut = CallAfter(RealSeconds(TimeOut), Bind(&LootBoxPopup::Hide));
    onShow.Raise();
}

void LootBoxPopup::Hide() {
    const float seconds = ShowAnimStartMoveDuration;
    Cancel(timeOut);
    rotateTween.Kill();
    // This also drops the pending step that would make the hidden group interactable.
    seq.Kill();
    Group->blocksPointer = false;
    Group->interactable = false;
    seq = Tween::Sequence(*this)
              .Append(TweenFade(*Group, 0, 0.75f * seconds))
              .Join(TweenScale(Rect->Object(), 0.5f, seconds));
}

void LootBoxPopup::Shine() {
    SceneObject& rays = Rays_Outer->Object();
    TweenScale(rays, 1.0f, 0.35f).From(0.0f).SetEase(Ease::OutSine);
    rotateTween.Kill();
    rotateTween = TweenAngle(rays, 90, 5)
                      .From(0.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::forever, LoopKind::Incremental);
}

}  // namespace coilrun
