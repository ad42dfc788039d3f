#pragma once

#include <vector>

#include "kits/skin/skin_user.h"

namespace coilrun {

/// What the `LookedUpItem`s of the program read, for the check of unread rules.
const std::vector<SkinItemRead>& LookedUpItems();
void DeclareLookedUpItem(SkinItemRead read);

/// An item that a part of the game looks up for itself rather than through an applicator. Made once, at
/// namespace scope beside the lookup, it joins `LookedUpItems`, so that what it finds counts as read.
template <SkinItemKind T>
class LookedUpItem {
public:
    explicit LookedUpItem(Symbol name) : name(name) { DeclareLookedUpItem(SkinItemRead::Of<T>(name)); }

    T* In(const Skin& skin) const { return skin.GetSkinItem<T>(name); }
    T* In(const SkinUserBase& user) const { return user.GetSkinItem<T>(name); }

    const Symbol name;
};

}  // namespace coilrun
