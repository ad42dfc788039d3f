/*
 * Slides the loot box in, keeps it hopping until it is pressed, and reports a successful video
 * through its event. StartDisplay plays the slide, whose completion starts the endless jumps; a
 * press kills both and asks for the video.
 */
#include "features/loot_box/loot_box_display.h"

#include "engine/tween/ui_tweens.h"
#include "sdk/tamrisk.h"

namespace coilrun {

void LootBoxDisplay::OnLootBoxClicked() {
    moveSequence.Kill();
    jumpSequence.Kill();
    Tamrisk::ShowRewardedVideo(Bind(&LootBoxDisplay::OnRewardedVideoShown), "LootBoxRewardedVideo");
}

void LootBoxDisplay::OnRewardedVideoShown(bool success) {
    // Listeners hear of the success while the box is still active; deactivating it then drops the
    // button's handler through OnDisable.
    if (success) OnLootBoxRewardedVideoSuccess.Raise();
    Object().SetActive(false);
}

void LootBoxDisplay::OnDisable() {
    if (Button) Button->onClick.Unsubscribe(this);
}

void LootBoxDisplay::MoveSequence() {
    // A box that is under way already first goes to its place, which the new slide is measured from.
    moveSequence.Complete();
    jumpSequence.Complete();
    const float home = Rect->AnchoredPosition().x;
    // A box 200 wide resting at x = 30 starts from 30 - 250 = -220.
    const float outside = home - (Rect->Size().x + 50);
    moveSequence = Tween::Sequence(*this)
                       .AppendInterval(2)
                       .Append(TweenAnchoredX(*Rect, home, 0.75f).From(outside).SetEase(Ease::OutBack, 1))
                       .AppendInterval(3)
                       .OnComplete(Bind(&LootBoxDisplay::JumpSequence));
}

void LootBoxDisplay::JumpSequence() {
    // Four relative legs go out and back twice, so the box ends where it began and does not drift
    // over the endless loops.
    const Tween jumps =
        TweenAnchoredX(*Rect, JumpAmount, JumpStepTime).SetRelative().SetLoops(4, LoopKind::Yoyo);
    jumpSequence = Tween::Sequence(*this).Append(jumps).AppendInterval(JumpWaitTime).SetLoops(Tween::forever);
}

}  // namespace coilrun
