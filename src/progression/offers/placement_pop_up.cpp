/*
 * Runs a rewarded offer from its appearance to its disappearance. `Show` resets the card and plays
 * its entrance; either button, or the end of the video, leads to `Hide`, and `OnHidden` finishes
 * once the shrinking is done. `isBeingDisplayed` turns false as soon as hiding begins, so late
 * clicks and repeated calls do nothing.
 */
#include "progression/offers/placement_pop_up.h"

#include <utility>

#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "kits/ads/ads_manager.h"

namespace coilrun {

void PlacementPopUp::Init() {
    GetButton->onClick.Subscribe(this, &PlacementPopUp::OnGetButtonClick);
    NoButton->onClick.Subscribe(this, &PlacementPopUp::OnNoThanksButtonClick);
    TweenScale(GetButton->Object(), 1.05f, 1).SetLoops(Tween::forever, LoopKind::Yoyo);
    TurnRays();
}

void PlacementPopUp::Show() {
    if (std::exchange(isBeingDisplayed, true)) return;
    // A refusal from an earlier showing would otherwise bring an interstitial after a claimed
    // reward.
    refusedRewarded = false;
    Object().SetActive(true);
    NoGraphic().color.a = 0;
    centralPiece->Object().SetLocalScale(0.0f);
    // Taking the offer switched both buttons off, and the same pop-up is used again.
    SetButtonsInteractable(true);
    // The piece bounces in from 0.25 to 1 second; the refusal fades in from 1.5 to 3 seconds.
    Grow()
        .Insert(0.25f, TweenScale(centralPiece->Object(), 1.0f, 0.75f).SetEase(Ease::OutBounce))
        .Insert(1.5f, TweenFade(NoGraphic(), 1, 1.5f));
}

void PlacementPopUp::Hide() {
    if (!std::exchange(isBeingDisplayed, false)) return;
    Shrink()
        .Insert(0, TweenScale(centralPiece->Object(), 0.0f, moveSeconds).SetEase(Ease::OutCubic))
        .OnComplete(Bind(&PlacementPopUp::OnHidden));
}

void PlacementPopUp::OnGetButtonClick() {
    // The button is still there while a refused offer fades out.
    if (!isBeingDisplayed) return;
    // Prevents a second video or a refusal while this one is pending.
    SetButtonsInteractable(false);
    UniAds::AdsManager::Instance()->ShowRewardedAd(Bind(&PlacementPopUp::OnRewardAdEnd));
}

void PlacementPopUp::OnNoThanksButtonClick() {
    refusedRewarded = true;
    Hide();
}

void PlacementPopUp::OnRewardAdEnd(bool success) {
    // A failed video gives no reward but still closes the pop-up, and does not count as a refusal.
    if (success) OnRewardClaimed.Raise();
    Hide();
}

void PlacementPopUp::SetButtonsInteractable(bool value) {
    GetButton->SetInteractable(value);
    NoButton->SetInteractable(value);
}

void PlacementPopUp::OnHidden() {
    // Waits until the card has gone, so the interstitial does not cut off its motion.
    if (refusedRewarded) UniAds::AdsManager::Instance()->NotifyInterstitialPlacementOpportunity();
    Object().SetActive(false);
}

}  // namespace coilrun
