#pragma once

#include "framework/game/game_behaviour.h"

// Each of these reports one interstitial opportunity at its moment of the run, if there is an ad service.

namespace coilrun {

/// Reports an opportunity, without a callback, to the ad service if the scene has one.
void ReportInterstitialOpportunity();

class InterstitialPlacementOnGameOverConfirmed : public Component {
    void Wake() override;
};

/// At every load but its first.
class InterstitialPlacementOnRestart : public GameBehaviour {
    void OnLoadGame() override;
    static void OnRestart() { ReportInterstitialOpportunity(); }
};

/// A frame after the restart, so that the skin offer can open first and take the interstitial's place.
class InterstitialPlacementOnRestartAfterGameWasStarted : public Component {
    void Wake() override;
    Routine IEDelay();
    static void TryShowInterstitial();
};

class InterstitialPlacementAtGameOver : public GameBehaviour {
    void OnGameOver() override { ReportInterstitialOpportunity(); }
};

}  // namespace coilrun
