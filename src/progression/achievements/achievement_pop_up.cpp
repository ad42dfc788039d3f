/*
 * Looks up the skin's achievement item by name at each change and replaces the label's text with
 * its mission.
 */
#include "progression/achievements/achievement_pop_up.h"

#include "progression/achievements/achievement_item.h"

namespace coilrun {

void SkinItemApplicator_AchievementMissionText::OnSkinChange() {
    const auto* item = GetSkinItem<SkinItem_AchievementDonePercentBase>(skinItemName);
    if (Target(textComponent)) textComponent->SetText(item ? item->GetMissionText() : "");
}

}  // namespace coilrun
