/*
 * Switches activator groups to match the state of the challenges. The badge depends on a stored
 * count of games, on a flag held only in memory and on the completion of the listed challenges.
 * The other two components follow the result of a challenge and whether a custom one is running.
 */
#include "progression/challenges/challenge_activators.h"

#include <algorithm>
#include <utility>

#include "engine/storage/preferences.h"
#include "engine/ui/ui_button.h"
#include "framework/continue/continue_manager.h"
#include "gameplay/leveling/level_manager.h"
#include "kits/activation/activator.h"
#include "kits/skin/skin_selector.h"
#include "progression/challenges/challenge_icons.h"
#include "progression/challenges/challenge_manager.h"

namespace coilrun {

void ActivateChallengesNotification::Wake() {
    // Opening the menu does not hide the badge at once; the flag is read at the first late update
    // after the next enabling.
    openChallengeMenuButton->onClick.Subscribe(this, [this] { shopHasNeverBeenOpened = false; });
    const auto countGame = [] { SetGamePlayedCount(SaturatingAdd(GamePlayedCount(), 1)); };
    ContinueManager::onRunCredited.Subscribe(this, countGame);
    LevelManager::onLevelCompleted.Subscribe(this, countGame);
}

// Works once for each enabling: the exchange clears the flag, so later frames do nothing until the
// component is enabled again.
void ActivateChallengesNotification::LateUpdate() {
    // The default-mode record can destroy the button, and the badge with it.
    if (std::exchange(firstUpdateAfterEnable, false) && activator)
        activator->SetSelectedIndex(MustNotify() ? 1 : 0);
}

int ActivateChallengesNotification::GamePlayedCount() {
    return Preferences::GetInt(gamePlayedCount_keySave);
}

void ActivateChallengesNotification::SetGamePlayedCount(int value) {
    Preferences::SetInt(gamePlayedCount_keySave, value);
}

// With the default of 2, one counted game shows no badge and the second allows it.
bool ActivateChallengesNotification::MustNotify() const {
    return GamePlayedCount() >= gamePlayedCountBeforeNotification && shopHasNeverBeenOpened &&
           !AllChallengesCompleted();
}

// An empty list counts as all completed, so it shows no badge.
bool ActivateChallengesNotification::AllChallengesCompleted() const {
    return std::ranges::all_of(challengesSkinSelectorSpawner->SkinSelectors(),
                               ChallengeIconCompletion::IsCompleted);
}

void ChallengeSuccessActivator::Wake() {
    ChallengeManager::onChallengeCompleted.Subscribe(
        this, [this](bool success) { activator->SetSelectedIndex(success ? 1 : 2); });
}

void ChallengeSuccessActivator::OnEnable() {
    activator->SetSelectedIndex(0);
}

void CustomChallengeInProgressActivator::OnEnable() {
    // An enabling that comes before the start selects nothing. The start sets the flag and then
    // makes the same selection itself.
    if (started) activator->SetSelectedIndex(ChallengeManager::CustomChallengeInProgress() ? 1 : 0);
}

void CustomChallengeInProgressActivator::Start() {
    started = true;
    OnEnable();
}

}  // namespace coilrun
