#pragma once

#include "engine/scene/singleton.h"

namespace coilrun {

class CanvasGroup;
class Label;

/// Makes room for an interstitial in the middle of a run: it covers the screen and stops scaled time, and
/// after the ad, or without one, counts down to the moment the run goes on.
class InGameAdsCaller : public Component, public Singleton<InGameAdsCaller> {
public:
    /// The overlay, which holds a `CanvasGroup`.
    Ref<SceneObject> screen;
    Ref<SceneObject> adIcon;
    Ref<Label> timerText;
    Ref<Label> titleText;
    /// The first number of the countdown.
    int counterDuration = 3;
    /// Real seconds between showing the overlay and asking for the ad.
    float adsSecondsDelay = 1;
    /// The overlay fades out over this time, and in over half of it.
    float screenFadeTime = 0.5f;

    /// Begins a break, when there is an interstitial to be had.
    void ShowInterstitial();

private:
    void Wake() override;
    void Start() override;

    Routine Break();
    void ShowOverlay();
    void OnInterDismissed();
    Routine Resume();
    Routine ShowNumber(int number);
    void ResetTimerText();
    void FadeOverlay(float alpha, float seconds);

    Ref<CanvasGroup> canvasGroup;
    bool hasTimerStarted = false;
};

}  // namespace coilrun
