/*
 * Grows and shrinks an offer's card together with its dim, and shows the light rays only once the
 * card is full size. Both motions begin in `Restart`, which keeps a single timeline in `motion`.
 */
#include "progression/offers/growing_card.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"

namespace coilrun {

void GrowingCard::TurnRays() {
    // Runs outside `motion`, so restarting the card does not stop it; a second call would add
    // another endless turn.
    TweenAngle(lightRay->Object(), 360, 7).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::forever);
}

Tween GrowingCard::Grow() {
    // `Shrink` fades the card to 0, so showing it again must restore this.
    PopUpCanvasGroup().alpha = 1;
    background->color.a = 0;
    popUp->SetSizeDelta(SizeAt(startHeight));
    return Restart()
        .Insert(0, TweenFade(*background, 0.8f, moveSeconds))
        .Insert(0, TweenSizeDelta(*popUp, SizeAt(endHeight), moveSeconds).SetEase(Ease::OutBack))
        .AppendCallback(Bind(&GrowingCard::OnGrown));
}

Tween GrowingCard::Shrink() {
    return Restart()
        .Insert(0, TweenFade(*background, 0, moveSeconds))
        .Insert(0, TweenSizeDelta(*popUp, SizeAt(startHeight), moveSeconds).SetEase(Ease::OutCubic))
        .Insert(0, TweenFade(PopUpCanvasGroup(), 0, moveSeconds));
}

Tween GrowingCard::Restart() {
    lightRay->Object().SetActive(false);
    // Otherwise two timelines would drive the same size and fades.
    motion.Kill();
    return motion = Tween::Sequence(*this);
}

}  // namespace coilrun
