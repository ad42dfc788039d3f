#pragma once

#include <string>
#include <string_view>

#include "kits/ui/menu_button.h"
#include "progression/shops/skin_lock.h"

namespace coilrun {

/// The values of a skin's "SkinLockedByType".
enum class ESkinLockType { Free = -1, Balls, RewardedVideos, Achievement };

/// The lock of an entry of the grid shop.
class SkinGridButton_StateActivator : public SkinLock {
public:
    ESkinLockType SkinLockedByType() const;

private:
    bool NothingToPay() const override { return SkinLockedByType() == ESkinLockType::Free; }
};

/// Unlocks a skin in the way that the skin asks for. It does not look at the lock: show it only while the
/// entry is locked.
class SkinGridButton : public UniUI::MenuButton {
public:
    static constexpr std::string_view rewardedSeenCount_keySave_prefix = "RewardedSeenCount";

    /// Raised after each video that counted.
    Event<> onRewardedSeen;
    Ref<SkinSelector> skinSelector;
    Ref<SkinGridButton_StateActivator> stateActivator;
    std::string moneyName = ballMoneyName;

    static ESkinLockType GetSkinLockedByType(const SkinSelector& selector);
    /// Balls to pay or videos to watch.
    static int GetSkinLockedCost(const SkinSelector& selector) { return SkinInt(selector, "SkinLockedCost"); }
    /// 0 for a skin without an achievement.
    static int GetAchievementDonePercent(const SkinSelector& selector);

    ESkinLockType SkinLockedByType() const { return GetSkinLockedByType(*skinSelector); }
    int SkinLockedCost() const { return GetSkinLockedCost(*skinSelector); }
    int AchievementDonePercent() const { return GetAchievementDonePercent(*skinSelector); }
    std::string RewardedSeenCount_KeySave() const;
    int RewardedSeenCount() const;

    /// Unlocks the skin and puts it on.
    void Select();

private:
    void OnClick() override;
    void OnRewardedAdEnd(bool success);
};

/// The grid shop's badge: the player can pay for a skin, or has earned one.
class ActivateSkinGridButtonAvailableNotification : public SkinAvailableNotification {
    bool WithinReach(const SkinSelector& entry, int ballsOwned) const override;
};

}  // namespace coilrun
