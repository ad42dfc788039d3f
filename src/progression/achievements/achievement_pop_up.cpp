#include "progression/achievements/achievement_pop_up.h"

#include <utility>

#include "progression/achievements/achievement_item.h"

namespace coilrun {

void AchievementPopUp::Open(SkinSelector& skinSelector) {
    if (std::exchange(open, true)) return;
    currentAchievementSkinSelector = skinSelector;
    skinSelector.CopySkinsTo(*skinUser);
    // The same skin as last time is no change, but its mission may have moved on.
    skinUser->NotifySkinChange();
    activator->SetSelectedIndex(1);
}

void AchievementPopUp::Close() {
    open = false;
    if (activator) activator->SetSelectedIndex(0);
}

void SkinItemApplicator_AchievementMissionText::OnSkinChange() {
    const auto* item = GetSkinItem<SkinItem_AchievementDonePercentBase>(skinItemName);
    if (Target(textComponent)) textComponent->SetText(item ? item->GetMissionText() : "");
}

}  // namespace coilrun
