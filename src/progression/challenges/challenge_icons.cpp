#include "progression/challenges/challenge_icons.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/pieces/block_color_manager.h"
#include "kits/skin/skin_selector.h"
#include "progression/challenges/challenge_completion_save.h"
#include "progression/challenges/challenge_pop_up.h"

namespace coilrun {

void ChallengeButton::Wake() {
    animator = Object().Require<Animator>();
    PointerTarget& target = PointerTarget::On(Object());
    target.onDown.Subscribe(this, &ChallengeButton::OnPointerDown);
    target.onClick.Subscribe(this, &ChallengeButton::OnPointerClick);
}

void ChallengeButton::OnPointerDown() {
    animator->SetEnabled(true);
    for (const char* trigger : {"Normal", "Highlighted", "Disabled", "Pressed"})
        animator->ResetTrigger(trigger);
    animator->Play("Pressed");
}

void ChallengeButton::OnPointerClick() {
    animator->Play("Hit");
    ChallengePopUpManager::Instance()->popUp->Open(*challengeSelector);
}

void ChallengeBlock::Start() {
    SetValue(skinSelector->Object().SiblingIndex());
}

void ChallengeBlock::SetValue(int newValue) {
    if (std::exchange(value, newValue) != newValue) Redraw();
}

void ChallengeBlock::Redraw() {
    valueTextComponent->SetText(std::to_string(value));
    if (const BlockColorManager* colors = BlockColorManager::Instance()) {
        colorImage->color = colors->GetBlockColor(value, false);
    }
}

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
    if (std::exchange(alreadyInitialized, true) && onlyFirstTime) return;
    const auto& entries = skinSelectorsSpanwer->SkinSelectors();
    if (entries.empty()) return;
    const auto target =
        std::find_if_not(entries.begin(), entries.end() - 1, ChallengeIconCompletion::IsCompleted);
    scrollRect->CentreOn((*target)->Object());
}

}  // namespace coilrun
