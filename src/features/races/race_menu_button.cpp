/*
 * Plays the entrance and then a repeating nudge on the inner button. The entrance starts the
 * nudging when it ends, and a later enabling restarts it directly.
 */
#include "features/races/race_menu_button.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {

void RaceMenuButton::Enter() {
    entered = true;
    shine->SetActive(true);
    const float offScreen = button->Object().Require<UIRect>().Size().x + 50;
    moveSequence = Tween::Sequence(*this)
                       .AppendInterval(2)
                       .Append(SlideTo(0, 0.75f).From(offScreen).SetEase(Ease::OutBack, 1))
                       .AppendInterval(3)
                       .OnComplete(Bind(&RaceMenuButton::JumpSequence));
}

void RaceMenuButton::OnEnable() {
    if (entered && !moveSequence.IsActive()) JumpSequence();
}

void RaceMenuButton::OnDisable() {
    // The entrance is ended first, so that a nudge begun by its completion is stopped as well.
    moveSequence.Complete();
    StopJumping();
}

Tween RaceMenuButton::SlideTo(float x, float seconds) const {
    return TweenAnchoredX(button->Object().Require<UIRect>(), x, seconds);
}

void RaceMenuButton::JumpSequence() {
    if (!IsActiveAndEnabled() || !WantsAttention()) return;
    jumpSequence = Tween::Sequence(*this);
    // Two nudges of 0.49 seconds and the pause of 4 make a round of 4.98 seconds.
    for (int nudge = 0; nudge < 2; ++nudge)
        jumpSequence.Append(SlideTo(-18, 0.24f)).Append(SlideTo(0, 0.25f));
    jumpSequence.AppendInterval(4).SetLoops(Tween::forever);
}

}  // namespace coilrun
