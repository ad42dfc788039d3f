/*
 * Connects the goal found in the current skins to the running game and to the labels. The checker
 * forwards start and end events, updates the goal in each frame of play and reports its
 * completion; the others show its mission and progress. A skin without a goal is normal, so each
 * of them handles null.
 */
#include "progression/challenges/goal_applicators.h"

#include "engine/ui/label.h"
#include "framework/game/game.h"
#include "progression/challenges/challenge_goal.h"
#include "progression/challenges/challenge_manager.h"

namespace coilrun {

void SkinItemApplicator_ChallengeCompletionChecker::OnAwake() {
    // Fetches the goal before subscribing, so the first start event finds it. The handlers read
    // `goal` when they run, and so follow later skin changes without subscribing again.
    OnSkinChange();
    ChallengeManager::onChallengeStart.Subscribe(this, [this] {
        if (goal) goal->NotifyChallengeStart();
    });
    ChallengeManager::onChallengeEnd.Subscribe(this, [this] {
        if (goal) goal->NotifyChallengeEnd();
    });
}

void SkinItemApplicator_ChallengeCompletionChecker::OnSkinChange() {
    goal = GetSkinItem<SkinItem_ChallengeGoalBase>(skinItemName);
}

void SkinItemApplicator_ChallengeCompletionChecker::LateUpdate() {
    // Outside play the goal is not updated, so its clock stands still.
    if (!goal || !Game::Instance() || !Game::Instance()->IsPlaying()) return;
    // Updated before the test, so a goal reached in this frame ends the challenge in this frame.
    goal->NotifyUpdateChallenge();
    if (!goal->CheckIfChallengeCompleted()) return;
    const bool success = goal->CheckIfChallengeSuccessfull();
    goal->NotifyChallengeCompleted(success);
    challengeManager->NotifyChallengeCompleted(success);
}

void SkinItemApplicator_ChallengeMissionText::OnSkinChange() {
    const auto* goal = GetSkinItem<SkinItem_ChallengeGoalBase>(skinItemName);
    if (Target(textComponent)) textComponent->SetText(goal ? goal->GetMissionText(includeModifiers) : "");
}

void SkinItemApplicator_ChallengeProgressionCounter::OnAwake() {
    Refresh();
    // A new try can reset the counters without a change of skin, so the text is read again at each
    // start.
    ChallengeManager::onChallengeStart.Subscribe(this,
                                                 &SkinItemApplicator_ChallengeProgressionCounter::Refresh);
}

void SkinItemApplicator_ChallengeProgressionCounter::OnSkinChange() {
    // Must come before `goal` is replaced, or the old goal would go on refreshing this label.
    if (goal) goal->onGoalProgress.Unsubscribe(this);
    goal = GetSkinItem<SkinItem_ChallengeGoalBase>(skinItemName);
    if (goal) goal->onGoalProgress.Subscribe(this, &SkinItemApplicator_ChallengeProgressionCounter::Refresh);
    Refresh();
}

void SkinItemApplicator_ChallengeProgressionCounter::Refresh() {
    if (!Target(textComponent)) return;
    const std::string_view text = goal ? goal->GetProgressionText() : "";
    textComponent->SetEnabled(!text.empty());
    textComponent->SetText(text);
}

}  // namespace coilrun
