/*
 * Runs an ad break as two routines. `Break` covers the screen, stops scaled time and reports an
 * opportunity; `Resume` counts down, restarts time and fades the overlay out. `OnInterDismissed`
 * links them, called by the ad callback or by regained focus, and `hasTimerStarted` keeps the
 * second signal from starting another countdown. Waits and tweens run on real time, as scaled time
 * stands still.
 */
#include "kits/ads/in_game_ads_caller.h"

#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/label.h"
#include "kits/ads/ads_manager.h"

namespace coilrun {

void InGameAdsCaller::ShowInterstitial() {
    const UniAds::AdsManager* ads = UniAds::AdsManager::Instance();
    if (!ads || !ads->InterstitialAvailable()) return;
    // A break that is still fading out would hide this one's overlay, and leave time stopped for good.
    StopAllRoutines();
    StartRoutine(Break());
}

void InGameAdsCaller::Wake() {
    if (!ClaimInstance(OnDuplicate::StaySilent)) return;
    Application::onFocus.Subscribe(this, [this](bool focused) {
        if (focused) OnInterDismissed();
    });
}

void InGameAdsCaller::Start() {
    canvasGroup = screen->Require<CanvasGroup>();
    screen->SetActive(false);
}

Routine InGameAdsCaller::Break() {
    ShowOverlay();
    Time::SetScale(0);
    co_await RealSeconds(adsSecondsDelay);
    // The opportunity may be refused by the count or the spacing. The callback then comes at once,
    // and the countdown runs all the same.
    UniAds::AdsManager::Instance()->NotifyInterstitialPlacementOpportunity(
        {this, &InGameAdsCaller::OnInterDismissed});
}

void InGameAdsCaller::ShowOverlay() {
    screen->SetActive(true);
    adIcon->SetActive(true);
    titleText->Object().SetActive(true);
    timerText->Object().SetActive(false);
    titleText->SetText("Ad Break");
    // A stopped `Resume` may have left this set, and `OnInterDismissed` would then never restart
    // time.
    hasTimerStarted = false;
    canvasGroup->alpha = 0;
    // At the defaults the fade takes 0.25 seconds, well within the 1 second wait before the ad.
    FadeOverlay(1, screenFadeTime * 0.5f);
}

void InGameAdsCaller::OnInterDismissed() {
    // Before this component starts, the overlay may be active without any break.
    if (canvasGroup && screen->ActiveSelf() && !hasTimerStarted) StartRoutine(Resume());
}

Routine InGameAdsCaller::Resume() {
    hasTimerStarted = true;
    timerText->Object().SetActive(true);
    adIcon->SetActive(false);
    titleText->SetText("Game will resume in");
    // A duration of 3 shows 3, 2 and 1; zero or less goes straight to "Go".
    for (int number = counterDuration; number >= 1; --number) co_await ShowNumber(number);

    titleText->Object().SetActive(false);
    ResetTimerText();
    timerText->SetText("Go");
    // The run goes on as the overlay starts to fade, not once it has gone.
    Time::SetScale(1);
    FadeOverlay(0, screenFadeTime);
    co_await RealSeconds(screenFadeTime);
    screen->SetActive(false);
    hasTimerStarted = false;
}

Routine InGameAdsCaller::ShowNumber(int number) {
    ResetTimerText();
    // Emptied, or the last number would flash up again for this frame.
    timerText->SetText("");
    co_await NextFrame();
    timerText->SetText(std::to_string(number));
    // A copy of the current colour, so the tween changes nothing but the alpha.
    Color transparent = timerText->color;
    transparent.a = 0;
    Tween::To(*timerText, &Label::color, transparent, 1).SetEase(Ease::OutQuad).SetUnscaledTime();
    TweenScale(timerText->Object(), 0.5f, 1).SetEase(Ease::InCubic).SetUnscaledTime();
    // Slightly longer than the 1 second tweens, so they finish before the next number.
    co_await RealSeconds(1.1f);
}

void InGameAdsCaller::ResetTimerText() {
    // A tween still running would overwrite the values set below.
    Tween::KillAll(timerText->Object());
    timerText->color.a = 1;
    timerText->Object().SetLocalScale(1);
}

void InGameAdsCaller::FadeOverlay(float alpha, float seconds) {
    // Stops an earlier fade, or two tweens would drive the alpha at once.
    Tween::KillAll(*canvasGroup);
    Tween::To(*canvasGroup, &CanvasGroup::alpha, alpha, seconds).SetUnscaledTime();
}

}  // namespace coilrun
