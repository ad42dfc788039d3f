/*
 * Runs the rating box: it opens when the manager asks, takes one press on a row of stars, and
 * closes once the rating has been shown for a moment. The stars and the cross both end it through
 * RatePopUp::RateEnd, whose open flag makes the end count once. A good enough rating then goes on
 * to the manager's Rate.
 */
#include "features/rating/rate_pop_up.h"

#include <utility>

#include "engine/core/time.h"
#include "features/rating/rate_manager.h"

namespace coilrun {

void RatePopUp::RateEnd() {
    // The cross can be pressed while a rating waits for its validation; the opportunity still ends once.
    if (!open) return;
    // Closed first, so that a listener that calls back in here finds the box closed.
    Close();
    RateManager::Instance()->NotifyHandleAskRateEnd();
}

void RatePopUp::SetOpen(bool value) {
    open = value;
    if (activator) activator->SetSelectedIndex(open ? 1 : 0);
}

void OpenRatePopUp::Start() {
    RateManager::onAskToRate.Subscribe(this, [this] { popUp->Open(); });
}

void CloseRatePopUp::OnEnable() {
    elapsedTimeSinceEnable = 0;
    canClose = false;
}

void CloseRatePopUp::Update() {
    if (canClose) return;
    elapsedTimeSinceEnable += Time::Delta();
    canClose = canCloseDelay <= elapsedTimeSinceEnable;
}

void CloseRatePopUp::OnClick() {
    if (canClose) popUp->RateEnd();
}

void Stars::Select(const Star& starToSelect) {
    // Each star that is lit below calls back in here.
    if (std::exchange(selected, true)) return;
    selectStarsCount = 0;
    bool lit = true;
    for (const Ref<Star>& star : stars) {
        star->SetSelected(lit);
        if (lit) ++selectStarsCount;
        // Compared after the lighting, so the pressed star counts too: the third of five lights
        // three, turns two off and gives 3.
        if (star == &starToSelect) lit = false;
    }
    Log::Info("Stars :Select | selectStarsCount = {}", selectStarsCount);
    CallAfter(Seconds(rateValidationDelay), Bind(&Stars::RateValidation));
}

void Stars::RateValidation() {
    popUp->RateEnd();
    const RateManager* manager = RateManager::Instance();
    if (selectStarsCount >= manager->CurrentRateProperties().goodPreRating) manager->Rate();
}

void SelectStarButton::OnEnable() {
    Button().SetOn(false);
    Button().SetInteractable(true);
}

void SelectStarButton::OnDisable() {
    Button().SetOn(false);
}

void SelectStarButton::OnValueChange(bool on) {
    if (!on) return;
    star->stars->Select(*star);
    // Stars lit by Select come through here too, so they also stop taking presses until they are
    // enabled again.
    Button().SetInteractable(false);
}

}  // namespace coilrun
