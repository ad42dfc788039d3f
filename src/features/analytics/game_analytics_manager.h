#pragma once

#include <string_view>

#include "framework/game/game_behaviour.h"

namespace coilrun {

/// Sends the progression events of a run and of the extra game that a continue opens, and the design events:
/// first launch, games played, the skin worn and the ads seen.
class GameAnalyticsManager : public GameBehaviour {
public:
    static constexpr std::string_view firstTimeAppLaunch_keySave = "GameAnalyticsManager_FirstTimeAppLaunch";
    static constexpr std::string_view gamePlayedCount_keySave = "GameAnalyticsManager_GamePlayedCount";

    static bool FirstTimeAppLaunched();
    static void SetFirstTimeAppLaunched(bool value);
    /// Confirmed game overs since the install.
    static int GamePlayedCount();
    static void SetGamePlayedCount(int value);
    /// It is only logged.
    static void SetCustomDimension01(std::string_view customDimension);

private:
    void OnAwake() override;
    void OnGameStart() override;
    void OnGameOver() override;
    void OnContinue();
    void OnGameOverConfirmed();
    void OnRewardedAdEnd(bool success);
    void OnShowInterstitial();

    /// A continue was granted, and the extra game has not ended yet.
    bool extraLife = false;
    int extraLifeBeginScore = 0;
};

}  // namespace coilrun
