/*
 * Finds skin items by name and class through an index built at the first lookup, then through the
 * parent skins.
 */
#include "kits/skin/skin.h"

#include "engine/scene/scene.h"

namespace coilrun {

void Skin::FillDictionnary() const {
    filled = true;
    skinItems.clear();
    for (SkinItemBase* item : Object().GetAll<SkinItemBase>()) {
        // Items sharing a name are kept in the order found, which decides the first match.
        skinItems[item->skinItemName].emplace_back(item);
        for (const Symbol alias : item->skinItemAliases) skinItems[alias].emplace_back(item);
    }
}

SkinItemBase* Skin::FindSkinItem(SkinItemKey key) const {
    // While the scene is being edited the index is rebuilt at every lookup, so changed names are
    // seen.
    if (!filled || Object().GetScene().Editing()) FillDictionnary();
    if (const auto named = skinItems.find(key.name); named != skinItems.end()) {
        for (SkinItemBase* item : named->second) {
            if (item && key.accepts(*item)) return item;
        }
    }
    // An item here with the right name but the wrong class does not stop the search from going on
    // to the parent.
    return parentSkin ? parentSkin->FindSkinItem(key) : nullptr;
}

}  // namespace coilrun
