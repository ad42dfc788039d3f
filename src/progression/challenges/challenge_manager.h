#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "gameplay/modes/challenge_status.h"

namespace coilrun {

class ActivatorController_GameState;
class SkinSelector;
class SkinSelectorsSpawner;
class Spawner;

/// Takes the player into a challenge and back to the list. A challenge is a skin selector whose skin holds
/// rules and a goal; the normal game is one too, and selecting it puts the normal rules back.
class ChallengeManager : public Component, public Singleton<ChallengeManager> {
public:
    /// Raised at the end of every start, after the restart. Going back to the normal game is a start too.
    static constexpr Event<>& onChallengeStart = ChallengeStatus::onChallengeStart;
    /// A custom challenge has ended by its goal; carries whether it was won.
    static inline Event<bool> onChallengeCompleted;
    /// Raised at the beginning of every start and of every stop.
    static constexpr Event<>& onChallengeEnd = ChallengeStatus::onChallengeEnd;

    Ref<ActivatorController_GameState> gameState;
    Ref<Spawner> spawner;
    Ref<SkinSelector> noChallengeSelector;
    Ref<SkinSelectorsSpawner> challengesSkinSelectorSpawner;
    /// Seconds from the end of a challenge to the return to the list.
    float challengeCompletionDelay = 3;
    std::string shopName = "Challenges";

    /// True from the start of a chosen challenge until it is won, lost or left.
    static bool CustomChallengeInProgress() { return ChallengeStatus::CustomChallengeInProgress(); }
    /// True from the start of a chosen challenge until the player goes back to the normal game.
    bool AwayFromNormalGame() const { return awayFromNormalGame; }
    int ChallengeCompletedCount() const { return challengeCompletedCount; }
    void UpdateChallengeCompletedCount();

    void StartChallenge(SkinSelector& challengeSkinSelector);
    void StartCustomChallenge(SkinSelector& challengeSkinSelector);
    void StartNoChallenge();
    void LeaveChallenges() { StartNoChallenge(); }
    void EndChallenge() { onChallengeEnd.Raise(); }
    void StopCustomChallenge();

    /// Ignored unless a custom challenge is in progress.
    void NotifyChallengeCompleted(bool success);
    void ChallengeSuccessEnd();
    void ChallengeFailedEnd();
    /// No run is loaded afterwards: every way out of the list must start a challenge or the normal game.
    void ReturnToChallengeSelectionMenu();
    /// Also reopens the pop-up of the challenge, for another try.
    void ReturnToChallengeSelectionMenuAfterFail();

private:
    void Wake() override { ClaimInstance(); }
    void Start() override;
    void OnGameOverConfirmed();

    int challengeCompletedCount = 0;
    bool awayFromNormalGame = false;
};

}  // namespace coilrun
