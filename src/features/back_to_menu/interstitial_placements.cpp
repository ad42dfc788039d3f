/*
 * Reports interstitial opportunities from several moments of a run through one shared function.
 * Each component only chooses the moment, by an event or a game callback; whether an ad follows is
 * left to the ad service.
 */
#include "features/back_to_menu/interstitial_placements.h"

#include "framework/continue/continue_manager.h"
#include "kits/ads/ads_manager.h"
#include "progression/offers/skin_offer.h"

namespace coilrun {

void ReportInterstitialOpportunity() {
    // Without an ad service in the scene, the report is silently dropped.
    if (UniAds::AdsManager* ads = UniAds::AdsManager::Instance())
        ads->NotifyInterstitialPlacementOpportunity();
}

void InterstitialPlacementOnGameOverConfirmed::Wake() {
    // The opportunity is the player's tap away from the final screen, not the run's end.
    ContinueManager::onConfirmedGameOverLeft.Subscribe(this, &ReportInterstitialOpportunity);
}

void InterstitialPlacementOnRestart::OnLoadGame() {
    if (!FirstLevelStart()) OnRestart();
}

void InterstitialPlacementOnRestartAfterGameWasStarted::Wake() {
    Game::onRestartAfterGameWasStarted.Subscribe(this, [this] { StartRoutine(IEDelay()); });
}

Routine InterstitialPlacementOnRestartAfterGameWasStarted::IEDelay() {
    // Without this frame, the skin offer might not have opened yet, and the check that follows
    // would miss it.
    co_await NextFrame();
    TryShowInterstitial();
}

void InterstitialPlacementOnRestartAfterGameWasStarted::TryShowInterstitial() {
    const UnlockSkinPopUpLogic* skinOffer = UnlockSkinPopUpLogic::Instance();
    // A scene without a skin offer counts as one where none is displayed.
    if (!skinOffer || !skinOffer->IsBeingDisplayed()) ReportInterstitialOpportunity();
}

}  // namespace coilrun
