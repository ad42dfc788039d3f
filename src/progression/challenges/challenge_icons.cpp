/*
 * Connects the challenge icons with the saved wins: a tap opens the pop-up for the icon's
 * challenge, a win changes the icon's opacity, and the list scrolls to the first challenge still
 * to be won.
 */
#include "progression/challenges/challenge_icons.h"

#include <algorithm>
#include <utility>

#include "engine/ui/scroll_view.h"
#include "kits/skin/skin_selector.h"
#include "progression/challenges/challenge_completion_save.h"
#include "progression/challenges/challenge_pop_up.h"

namespace coilrun {

bool ChallengeButton::OnHit(const PointerEvent&) {
    ChallengePopUpManager::Instance()->popUp->Open(*challengeSelector);
    return true;
}

void ChallengeBlock::Start() {
    SetValue(skinSelector->Object().SiblingIndex());
}

// Each entry passed here must carry this component on its own object.
bool ChallengeIconCompletion::IsCompleted(const SkinSelector* entry) {
    return entry->Object().Require<ChallengeIconCompletion>().ChallengeCompleted();
}

int ChallengeIconCompletion::CountCompleted(const SkinSelectorsSpawner& list) {
    return static_cast<int>(std::ranges::count_if(list.SkinSelectors(), IsCompleted));
}

bool ChallengeIconCompletion::ChallengeCompleted() const {
    return ChallengeCompletionSave::GetChallengeCompleted(
        ChallengeCompletionSave::ChallengeName(*challengeSelector));
}

void ChallengeIconCompletion::UpdateCompletionState() {
    canvasGroup->alpha = ChallengeCompleted() ? completedAlpha : notCompletedAlpha;
}

void InitializeScrollViewToSeeFirstUncompletedChallengeIcon::LateUpdate() {
    if (!std::exchange(firstUpdate, false)) return;
    // The mark is set before the list is looked at, so an empty list uses up the one time too.
    if (std::exchange(alreadyInitialized, true) && onlyFirstTime) return;
    const auto& entries = skinSelectorsSpanwer->SkinSelectors();
    if (entries.empty()) return;
    // The search stops short of the last entry, so the result can always be dereferenced. Of 5
    // entries with the first 3 won, it finds index 3; with all won, it falls back to index 4. The
    // check for an empty list must come first.
    const auto target =
        std::find_if_not(entries.begin(), entries.end() - 1, ChallengeIconCompletion::IsCompleted);
    scrollRect->CentreOn((*target)->Object());
}

}  // namespace coilrun
