/*
 * Offers a set of skins that can be put on the `SkinManager`, and answers lookups as if they were
 * worn over it. Selecting needs a manager to exist; the lookups also work without one.
 */
#include "kits/skin/skin_selector.h"

#include <algorithm>

#include "sdk/tamrisk.h"

namespace coilrun {

void SkinSelector::SelectSkin() {
    CopySkinsTo(*SkinManager::Instance());
    Tamrisk::TrackCustomEvent("Skin Selected : " + Object().Name());
}

bool SkinSelector::SkinSelected() const {
    const SkinManager& manager = *SkinManager::Instance();
    for (int layer = 0; layer < std::min(SkinLayerCount(), manager.SkinLayerCount()); ++layer) {
        // Layers this selector leaves empty are no obstacle, so one with no skins at all counts as
        // selected.
        if (GetSkin(layer) && GetSkin(layer) != manager.GetSkin(layer)) return false;
    }
    return true;
}

SkinItemBase* SkinSelector::FindSkinItem(SkinItemKey key) const {
    if (SkinItemBase* item = SkinUserBase::FindSkinItem(key)) return item;
    const SkinManager* manager = SkinManager::Instance();
    // Tried only after the selector's own search finds nothing.
    return manager && manager->ParentSkinUser() ? manager->ParentSkinUser()->FindSkinItem(key) : nullptr;
}

SkinItemBase* SkinSelector::TryGetSkinItem(SkinItemKey key, const Skin* skin, int skinIndex) const {
    // An empty layer borrows the manager's skin for the same layer.
    if (!skin && SkinManager::Instance()) skin = SkinManager::Instance()->GetSkin(skinIndex);
    return SkinUserBase::TryGetSkinItem(key, skin, skinIndex);
}

}  // namespace coilrun
