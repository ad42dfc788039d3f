#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/scene_object.h"
#include "kits/skin/skin.h"
#include "scene/skins/skin_json.h"

namespace coilrun {

/// Adds the item that a value describes to a skin's object. Throws when the value is malformed.
using SkinItemReader = std::function<SkinItemBase&(SceneObject& skin, const Json& value)>;

/// By the word that begins an item's key in a skin file.
using SkinItemKinds = std::map<std::string, SkinItemReader, std::less<>>;

/// The reader of a kind that is one class; `read` is given `(const Json&, Item&)`.
template <SkinItemKind Item, class Read>
SkinItemReader ReaderOf(Read read) {
    return [read](SceneObject& skin, const Json& value) -> SkinItemBase& {
        Item& item = skin.Add<Item>();
        read(value, item);
        return item;
    };
}

/// "bool", "int", "string", "float", "color" and "sprite".
SkinItemKinds BasicSkinItemKinds();

}  // namespace coilrun
