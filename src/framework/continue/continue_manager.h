#pragma once

#include "framework/game/game_behaviour.h"

namespace coilrun {

/// Offers to continue after a death, and decides the one moment at which a game over becomes final: at once
/// when no continue can be offered, when the offer runs out, when the player leaves the game meanwhile, and
/// otherwise at the next load end.
class ContinueManager : public GameBehaviour, public Singleton<ContinueManager> {
public:
    /// Where the decision on the run stands.
    enum class Decision {
        /// No game over awaits one.
        Open,
        /// A game over without an offer: a continue cancelled it, or the offer was withdrawn. The run's end
        /// decides it.
        Awaiting,
        Offering,
        /// The continue is being paid for.
        Watching,
        /// Confirmed; its screen is still up.
        Final,
        Left,
    };

    /// Raised after the game over has been cancelled.
    static inline Event<> onContinue;
    static inline Event<> beforeContinueAvailable;
    static inline Event<bool> onContinueAvailableChange;
    static inline Event<bool> onContinueCountdownToggle;
    /// What the finished run earns, raised just before its confirmation. Its listeners write the store and do
    /// nothing else: as the offer begins they are rehearsed, and what they would write is kept for the next
    /// launch, so that a game killed before the run is decided loses nothing of it.
    static inline Event<> onRunCredited;
    /// Listeners can still read the finished run's score. What the run earned is saved with its frame however
    /// the player leaves.
    static inline Event<> onGameOverConfirmed;
    /// The confirmed game over is left: with the confirmation, unless an offer ran out or the player went
    /// away, whose screen stays up until the restart. What a tap to restart brings hangs on it: an
    /// interstitial's opportunity, the rating box, the way back to a challenge's menu.
    static inline Event<> onConfirmedGameOverLeft;

    int maxContinueByPlay = 1;
    float continueCountdownDuration = 5;

    float CountdownRemainingTime() const { return continueCountdownRemainingTime; }
    Decision CurrentDecision() const { return decision; }

    /// Call at each game over.
    void NotifyContinueOpportunity();
    /// Cancels the game over, offered or not; false when there is none, or when it is final already.
    bool Continue();
    /// Makes the run final now, once a play, also when it ended without a game over. `leave` leaves it too,
    /// now or once it is final; otherwise the next load end does.
    void NotifyGameOverConfirmed(bool leave = true);
    /// The run ended without a death, as a completed level does: a game over that a continue cancelled is
    /// dropped, and the next load end confirms nothing. A game over still standing is kept.
    void DropCancelledGameOver();
    void StopContinueAvailable();
    /// The offer itself still stands.
    void StopCountdown();

protected:
    /// Whether a continue can be had now; a game over without one is final at once.
    virtual bool CanOfferContinue() const { return true; }
    /// The offer stands while the continue is paid for, and decides the run when that ends unpaid after
    /// the countdown.
    void BeginWatching();
    void EndWatching(bool paid);

private:
    void OnAwake() override;
    void OnLoadGame() override;
    void OnLoadGameEnd() override;
    void Update() override;
    bool Decided() const { return decision == Decision::Final || decision == Decision::Left; }
    bool Offered() const { return decision == Decision::Offering || decision == Decision::Watching; }
    /// A player who leaves a game over that awaits its decision has declined to go on.
    void OnLeavingTheGame();

    Decision decision = Decision::Open;
    float continueCountdownRemainingTime = 0;
    int continueUsedThisPlay = 0;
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

private:
    bool CanOfferContinue() const override;
    void OnContinueVideoEnd(bool watched) { EndWatching(watched); }
};

class ContinueOpportunity_OnGameOver : public GameBehaviour {
    /// Last of the participants, so that all have heard of a game over before it is confirmed.
    int OrderBand() const override { return 1000; }
    void OnGameOver() override { ContinueManager::Instance()->NotifyContinueOpportunity(); }
};

}  // namespace coilrun
