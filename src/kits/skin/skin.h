#pragma once

#include <concepts>
#include <unordered_map>
#include <vector>

#include "engine/core/symbol.h"
#include "engine/scene/component.h"

namespace coilrun {

/// One named value of the skin on the same object. Any class derived from this is a kind of item.
class SkinItemBase : public Component {
public:
    Symbol skinItemName;
    /// Further names under which the item is found.
    std::vector<Symbol> skinItemAliases;
};

template <class T>
concept SkinItemKind = std::derived_from<T, SkinItemBase> && !std::same_as<T, SkinItemBase>;

/// The word that skin files write for the kind `T`, or for the kind that it derives from; empty when there is
/// none.
template <SkinItemKind T>
constexpr const char* KindName() {
    if constexpr (requires { T::kindName; }) {
        return T::kindName;
    } else {
        return "";
    }
}

/// What a lookup asks for: a name, and a class that the item must be or derive from.
struct SkinItemKey {
    Symbol name;
    bool (*accepts)(const SkinItemBase&) = nullptr;

    template <SkinItemKind T>
    static SkinItemKey Of(Symbol name) {
        return {name, [](const SkinItemBase& item) { return dynamic_cast<const T*>(&item) != nullptr; }};
    }
};

/// What a part of the game reads under a name, for the check that every rule is read: items of the class of
/// `key`, or of any kind when it names none.
struct SkinItemRead {
    SkinItemKey key;
    /// The kind's word in skin files; empty for any kind, or one that has no word.
    const char* kind = "";

    template <SkinItemKind T>
    static SkinItemRead Of(Symbol name) {
        return {SkinItemKey::Of<T>(name), KindName<T>()};
    }
    bool Accepts(const SkinItemBase& item) const { return !key.accepts || key.accepts(item); }
};

/// A set of looks or rules: the skin items on its object, over those of its parent skin.
class Skin : public Component {
public:
    Ref<Skin> parentSkin;

    /// Null when neither this skin nor one above it has such an item. Of two that fit, the first is taken.
    template <SkinItemKind T>
    T* GetSkinItem(Symbol skinItemName) const {
        return static_cast<T*>(FindSkinItem(SkinItemKey::Of<T>(skinItemName)));
    }
    SkinItemBase* FindSkinItem(SkinItemKey key) const;

    /// Indexes the items, as the first lookup does. Items added or renamed later are not seen.
    void FillDictionnary() const;

private:
    mutable std::unordered_map<Symbol, std::vector<Ref<SkinItemBase>>> skinItems;
    mutable bool filled = false;
};

/// Authored skins to choose from.
class SkinList : public Component {
public:
    std::vector<Ref<Skin>> skins;
    Ref<Skin> bossLevelSkin;
};

}  // namespace coilrun
