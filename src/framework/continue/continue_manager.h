#pragma once

#include "framework/game/game_behaviour.h"

namespace coilrun {
namespace UniAds {
class AdsManager;
}

/// Offers to continue after a death, and decides the one moment at which a game over becomes final: at once
/// when no continue is left, when the offer runs out, and otherwise at the next load end.
class ContinueManager : public GameBehaviour, public Singleton<ContinueManager> {
public:
    /// Raised after the game over has been cancelled.
    static inline Event<> onContinue;
    static inline Event<> beforeContinueAvailable;
    static inline Event<bool> onContinueAvailableChange;
    static inline Event<bool> onContinueCountdownToggle;
    /// Listeners can still read the finished run's score. What the run earned hangs on it, so that it is
    /// saved with the frame however the player leaves.
    static inline Event<> onGameOverConfirmed;
    /// The confirmed game over is left: with the confirmation, unless an offer ran out, whose screen stays up
    /// until the restart. What a tap to restart brings hangs on it: an interstitial's opportunity, the
    /// rating box, the way back to a challenge's menu.
    static inline Event<> onConfirmedGameOverLeft;

    int maxContinueByPlay = 1;
    float continueCountdownDuration = 5;

    float CountdownRemainingTime() const { return continueCountdownRemainingTime; }

    /// Call at each game over.
    void NotifyContinueOpportunity();
    /// Cancels the game over, offered or not; false when there is none, or when it is final already.
    bool Continue();
    /// Makes the game over final now, if one awaits that.
    void NotifyGameOverConfirmed();
    /// Makes the run final as a game over would, also when it ended without one; once a play, so that a game
    /// over that a continue cancelled is not confirmed besides.
    void ConfirmRunEnd();
    /// The run ended without a death, as a completed level does: a game over that a continue cancelled is
    /// dropped, and the next load end confirms nothing. A game over still standing is kept.
    void DropCancelledGameOver();
    void StopContinueAvailable();
    /// The offer itself still stands.
    void StopCountdown();

protected:
    /// Continues once a rewarded video has been watched to its end.
    void WatchVideoToContinue(UniAds::AdsManager& ads);

private:
    void OnAwake() override { ClaimInstance(); }
    void OnLoadGame() override;
    void OnLoadGameEnd() override;
    void Update() override;
    /// Raises the confirmation alone; false when no game over awaited it.
    bool Confirm();
    void EndOffer();
    void OnContinueVideoEnd(bool watched);

    bool continueAvailable = false;
    bool continueCountdownInProgress = false;
    float continueCountdownRemainingTime = 0;
    int continueUsedThisPlay = 0;
    bool waitForGameOverConfirmation = false;
    bool confirmedThisPlay = false;
    /// An offer ran out: its game over is confirmed, and the restart leaves it.
    bool leavePending = false;
    /// A video to continue is playing: when it ends, it decides an offer that ran out meanwhile.
    bool videoPending = false;
};

/// A continue that costs a rewarded video.
class ContinueManager_Ads : public ContinueManager {
public:
    /// Null when the scene's continue manager is of another kind.
    static ContinueManager_Ads* Instance() {
        return dynamic_cast<ContinueManager_Ads*>(ContinueManager::Instance());
    }

    /// In a scene without ads the continue is free.
    void TryToWatchARewardedToContinue();
};

class ContinueOpportunity_OnGameOver : public GameBehaviour {
    /// Last of the participants, so that all have heard of a game over before it is confirmed.
    int OrderBand() const override { return 1000; }
    void OnGameOver() override { ContinueManager::Instance()->NotifyContinueOpportunity(); }
};

}  // namespace coilrun
