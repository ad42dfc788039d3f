/*
 * Unlocks a grid entry by the route that its skin's data names: paying balls, watching videos or
 * completing an achievement. A click branches on the lock type, and each route that succeeds ends
 * in Select, which stores the unlock and puts the skin on. The video route finishes later, in the
 * ad's callback, and keeps its count in the preferences under the skin's key, so progress carries
 * over between launches.
 */
#include "progression/shops/grid_shop.h"

#include "engine/storage/preferences.h"
#include "gameplay/pieces/burst_fx.h"
#include "kits/ads/ads_manager.h"
#include "kits/money/money_manager.h"
#include "progression/achievements/achievement_item.h"
#include "progression/achievements/achievement_pop_up.h"

namespace coilrun {

ESkinLockType SkinGridButton_StateActivator::SkinLockedByType() const {
    return SkinGridButton::GetSkinLockedByType(*skinSelector);
}

ESkinLockType SkinGridButton::GetSkinLockedByType(const SkinSelector& selector) {
    // A skin without this item reads as 0, which is Balls. An entry is Free only when its data
    // says -1.
    return static_cast<ESkinLockType>(SkinInt(selector, "SkinLockedByType"));
}

int SkinGridButton::GetAchievementDonePercent(const SkinSelector& selector) {
    const auto* item = selector.GetSkinItem<SkinItem_AchievementDonePercentBase>("AchievementDonePercent");
    return item ? item->GetAchievementDonePercent() : 0;
}

std::string SkinGridButton::RewardedSeenCount_KeySave() const {
    return SkinKeySave(rewardedSeenCount_keySave_prefix, *skinSelector);
}

int SkinGridButton::RewardedSeenCount() const {
    return std::max(Preferences::GetInt(RewardedSeenCount_KeySave()), 0);
}

void SkinGridButton::Select() {
    stateActivator->Unlock();
    skinSelector->SelectSkin();
    BlockFx& burst = BlockFxFactory::Instance()->CreateBlockFx();
    burst.Object().SetPosition(Object().Position());
    burst.SetAsPopUpFx();
}

void SkinGridButton::OnClick() {
    switch (SkinLockedByType()) {
        case ESkinLockType::Balls:
            if (MoneyManager::Instance()->TryUseMoney(moneyName, SkinLockedCost())) Select();
            break;
        case ESkinLockType::RewardedVideos:
            UniAds::AdsManager::Instance()->ShowRewardedAd(Bind(&SkinGridButton::OnRewardedAdEnd));
            break;
        case ESkinLockType::Achievement:
            // An unfinished achievement costs nothing to click: below 100 percent the click opens
            // the pop-up on this entry and leaves the lock alone.
            if (AchievementDonePercent() >= 100) return Select();
            AchievementPopUpManager::Instance()->popUp->Open(*skinSelector);
            break;
        case ESkinLockType::Free: break;
    }
}

void SkinGridButton::OnRewardedAdEnd(bool success) {
    if (!success) return;
    const int seen = SaturatingAdd(RewardedSeenCount(), 1);
    // The count is stored before the event is raised, since the counter label reads it back from
    // the preferences in its handler. With a cost of 3 and 2 videos seen, this one stores 3 and
    // unlocks the skin.
    Preferences::SetInt(RewardedSeenCount_KeySave(), seen);
    if (seen >= SkinLockedCost()) Select();
    onRewardedSeen.Raise();
}

bool ActivateSkinGridButtonAvailableNotification::WithinReach(const SkinSelector& entry,
                                                              int ballsOwned) const {
    const ESkinLockType type = SkinGridButton::GetSkinLockedByType(entry);
    // An entry unlocked by videos does not light the badge, however many have been seen.
    return (type == ESkinLockType::Balls && ballsOwned >= SkinGridButton::GetSkinLockedCost(entry)) ||
           (type == ESkinLockType::Achievement && SkinGridButton::GetAchievementDonePercent(entry) >= 100);
}

}  // namespace coilrun
