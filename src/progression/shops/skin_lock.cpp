/*
 * Stores which skins are unlocked, and derives the look of shop entries and the shop badges from
 * that. Preference keys join a prefix to the skin's NameID, so entries with equal NameIDs share
 * one flag, and so do all entries that have none. Enabling a lock shows its state, after unlocking
 * the skin if nothing is left to pay.
 */
#include "progression/shops/skin_lock.h"

#include <algorithm>
#include <utility>

#include "engine/storage/preferences.h"
#include "framework/analytics/uni_tamrisk_manager.h"
#include "kits/money/money_manager.h"
#include "kits/skin/skin_items.h"

namespace coilrun {

std::string SkinNameID(const SkinSelector& selector) {
    const auto* item = selector.GetSkinItem<SkinItem_StringBase>("NameID");
    return item ? item->GetString(0, 1) : std::string();
}

std::string SkinKeySave(std::string_view prefix, const SkinSelector& selector) {
    return fmt::format("{}_{}", prefix, SkinNameID(selector));
}

int SkinInt(const SkinSelector& selector, Symbol itemName) {
    const auto* item = selector.GetSkinItem<SkinItem_Int>(itemName);
    return item ? item->GetInt(0, 1) : 0;
}

std::string SkinLock::GetUnlocked_KeySave(const SkinSelector& selector) {
    return SkinKeySave(unlocked_keySave, selector);
}

bool SkinLock::IsUnlocked(const SkinSelector& selector) {
    return Preferences::GetInt(GetUnlocked_KeySave(selector)) == 1;
}

void SkinLock::SetIsUnlocked(const SkinSelector& selector, bool value) {
    // The old flag must be read before the write below, or a first unlock could not be told from a
    // repeat, which is neither tracked nor announced.
    if (value && !IsUnlocked(selector)) TrackUnlockSkin(selector);
    Preferences::SetInt(GetUnlocked_KeySave(selector), value ? 1 : 0);
}

void SkinLock::TrackUnlockSkin(const SkinSelector& selector) {
    UniTamriskManager::Track("UnlockSkin", {{"SnakeSkinName", SkinNameID(selector)}});
    onFirstUnlock.Raise(selector);
}

void SkinLock::Unlock() {
    SetUnlocked(true);
    SetUnlockedState();
}

void SkinLock::OnEnable() {
    if (Unlocked() || NothingToPay()) {
        Unlock();
    } else {
        SetLockedState();
    }
}

void SkinAvailableNotification::LateUpdate() {
    // Only the first LateUpdate after an enable gets past this line. Balls earned or skins
    // unlocked while the badge stays enabled do not change it until it is enabled again.
    if (!std::exchange(firstUpdateAfterEnable, false)) return;
    const int ballsOwned = MoneyManager::Instance()->GetMoney(ballMoneyName);
    const bool any =
        std::ranges::any_of(skinSelectorsSpawner->SkinSelectors(), [&](const SkinSelector* entry) {
            return !SkinLock::IsUnlocked(*entry) && WithinReach(*entry, ballsOwned);
        });
    activator->SetSelectedIndex(any ? 1 : 0);
}

}  // namespace coilrun
