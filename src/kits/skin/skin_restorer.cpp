/*
 * Stores the id of a layer's skin in the preferences and later finds the skin in the list by that
 * id. The listener below reports layer changes, which a derived class can use to trigger the save.
 */
#include "kits/skin/skin_restorer.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "kits/skin/skin_items.h"
#include "kits/skin/skin_user.h"

namespace coilrun {

void SkinRestorer::Save() {
    const std::string id = GetSkinID(SkinManager::Instance()->GetSkin(skinIndex));
    if (!id.empty()) SetSkinID(id);
}

void SkinRestorer::Restore() {
    const std::string id = SkinID();
    if (id.empty()) return;
    for (Skin* skin : skinList->skins) {
        // The first skin with the id wins, so ids should be unique within the list.
        if (GetSkinID(skin) == id) return SkinManager::Instance()->SetSkin(skinIndex, skin);
    }
}

std::string SkinRestorer::GetSkinID(const Skin* skin) const {
    // The lookup includes parent skins, so a skin without its own id can take its parent's.
    const auto* item = skin ? skin->GetSkinItem<SkinItem_StringBase>(skinIDFieldName) : nullptr;
    return item ? item->GetString(0, 1) : "";
}

std::string SkinRestorer::SkinID() const {
    return Preferences::GetString(SelectedSkin_KeySave());
}

void SkinRestorer::SetSkinID(std::string_view value) {
    Preferences::SetString(SelectedSkin_KeySave(), value);
}

std::string SkinRestorer::SelectedSkin_KeySave() const {
    // An object named "Ball" uses the key "Ball_SelectedSkin". Renaming it loses sight of the
    // saved choice, and restorers on objects of the same name share one.
    return Object().Name() + "_SelectedSkin";
}

void SkinLayerListener::Wake() {
    SkinManager::onSkinManagerSkinChange_withSkinIndex.Subscribe(this, [this](int layer) {
        if (std::ranges::find(ignoreIndices, layer) == ignoreIndices.end()) OnLayerChange();
    });
}

}  // namespace coilrun
