#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "kits/activation/activator.h"
#include "kits/skin/skin_selector.h"

namespace coilrun {

/// The currency that skins are paid in.
inline constexpr const char* ballMoneyName = "Ball";

/// The "NameID" of a shop entry's skin; empty when it has none.
std::string SkinNameID(const SkinSelector& selector);
/// The key under which something is stored for an entry's skin.
std::string SkinKeySave(std::string_view prefix, const SkinSelector& selector);
/// An int item of an entry's skin; 0 when it has none.
int SkinInt(const SkinSelector& selector, Symbol itemName);

/// Shows a shop entry as locked (group 0) or unlocked (group 1) each time it is enabled. The flag is stored
/// by skin, so all shops share it.
class SkinLock : public Component {
public:
    static constexpr std::string_view unlocked_keySave = "LockActivator_Unlocked";

    /// Raised once for each skin, just before its unlock is stored.
    static inline Event<const SkinSelector&> onFirstUnlock;

    Ref<Activator> activator;
    Ref<SkinSelector> skinSelector;

    static std::string GetUnlocked_KeySave(const SkinSelector& selector);
    static bool IsUnlocked(const SkinSelector& selector);
    static void SetIsUnlocked(const SkinSelector& selector, bool value);
    /// Reports a skin's first unlock.
    static void TrackUnlockSkin(const SkinSelector& selector);

    std::string Unlocked_KeySave() const { return GetUnlocked_KeySave(*skinSelector); }
    bool Unlocked() const { return IsUnlocked(*skinSelector); }
    /// Stores the flag and leaves the entry's look as it is.
    void SetUnlocked(bool value) { SetIsUnlocked(*skinSelector, value); }
    void Unlock();
    void SetUnlockedState() { activator->SetSelectedIndex(1); }
    void SetLockedState() { activator->SetSelectedIndex(0); }

protected:
    void OnEnable() override;

private:
    /// Such a skin unlocks as soon as its entry is shown.
    virtual bool NothingToPay() const = 0;
};

/// Shows a badge (group 1) when a shop has a skin that can be had now. It looks once after each enable.
class SkinAvailableNotification : public Component {
public:
    Ref<Activator> activator;
    Ref<SkinSelectorsSpawner> skinSelectorsSpawner;

private:
    void OnEnable() override { firstUpdateAfterEnable = true; }
    void LateUpdate() override;
    int OrderBand() const override { return 1; }

    /// Asked only about locked entries.
    virtual bool WithinReach(const SkinSelector& entry, int ballsOwned) const = 0;

    bool firstUpdateAfterEnable = false;
};

}  // namespace coilrun
