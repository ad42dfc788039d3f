/*
 * Makes the table of readers for the basic skin items: flags, numbers, strings, colours and
 * sprites. The small templates each build a reader for one JSON form, taking pointers to members
 * so that they can serve several item classes. For the kinds with several forms, Forms looks at
 * which field is present and picks the reader, which adds the matching component to the skin.
 */
#include "scene/skins/skin_item_kinds.h"

#include <concepts>
#include <utility>

#include "kits/skin/platform_items.h"

namespace coilrun {
namespace {

using namespace SkinJson;

template <class Item, class Value>
SkinItemReader Constant(Value Item::*field) {
    return ReaderOf<Item>([field](const Json& json, Item& item) { Read(json, item.*field); });
}

template <class Item, class Value>
SkinItemReader Gradient(std::vector<Value> Item::*entries) {
    return ReaderOf<Item>([entries](const Json& json, Item& item) {
        // Only the colour gradient has interpolateColor, so the choice is made at compile time. An
        // ordinary if would fail to compile for floats and sprites.
        if constexpr (std::same_as<Value, Color>) {
            AllowFields(json, {"gradient", "maxIndex", "interpolate"});
            ReadField(json, "interpolate", item.interpolateColor);
        } else {
            AllowFields(json, {"gradient", "maxIndex"});
        }
        ReadField(json, "gradient", item.*entries);
        ReadField(json, "maxIndex", item.maxIndex);
        // Giving "maxIndex" is what selects the fixed length. Without it the item keeps its
        // default gradient type.
        if (json.contains("maxIndex")) item.gradientType = EGradientType::FixedMax;
    });
}

template <class Item, class Value>
SkinItemReader Sequence(std::vector<Value> Item::*entries) {
    return ReaderOf<Item>([entries](const Json& json, Item& item) {
        AllowFields(json, {"sequence", "mode", "head", "tail"});
        ReadField(json, "sequence", item.*entries);
        ReadField(json, "head", item.startLoopIndex);
        ReadField(json, "tail", item.endSize);
        if (json.contains("mode")) Read(json.at("mode"), item.sequenceMode, {"Clamp", "Repeat", "PingPong"});
        // Counts the entries from the head on. With five entries and a head of 1 there is room for
        // 4, so a tail of 3 leaves one entry to loop, while a tail of 4 is rejected. An empty
        // sequence has no room, so even a tail of 0 fails. The max keeps a negative head from
        // adding room before the test below refuses it.
        const int room = static_cast<int>((item.*entries).size()) - std::max(item.startLoopIndex, 0);
        if (item.startLoopIndex < 0 || item.endSize < 0 || item.endSize >= room) {
            Reject("the head and the tail must leave an entry between them");
        }
    });
}

template <class Item, class Value>
SkinItemReader ByBuild(Value Item::*other, Value Item::*ios, Value Item::*android) {
    return ReaderOf<Item>([=](const Json& json, Item& item) {
        AllowFields(json, {"default", "ios", "android"});
        ReadField(json, "default", item.*other);
        // Both platforms start from the default and are then overwritten if they have a value of
        // their own. With a red "default" and a blue "ios", Android stays red. Copying after the
        // two reads would wipe them out.
        item.*ios = item.*android = item.*other;
        ReadField(json, "ios", item.*ios);
        ReadField(json, "android", item.*android);
    });
}

void ReadSpriteByPlatform(const Json& json, SkinItem_Sprite_ByPlatform& item) {
    AllowFields(json, {"platforms", "default"});
    ReadField(json, "default", item.defaultSprite);
    for (const auto& choice : json.at("platforms").items()) {
        // Each key under "platforms" becomes an entry with a single platform, even when two
        // platforms share a sprite.
        auto& entry = item.sprites.emplace_back();
        Read(choice.key(), entry.platforms.emplace_back(), {"android", "ios", "desktop"});
        Read(choice.value(), entry.sprite);
    }
}

/// A kind that is a plain value, or an object whose form is told by the first of these fields that it has.
SkinItemReader Forms(SkinItemReader plain, std::vector<std::pair<const char*, SkinItemReader>> forms) {
    return [=](SceneObject& skin, const Json& value) -> SkinItemBase& {
        // The order of the forms matters. A sprite with "platforms" may also have a "default", so
        // "platforms" is listed first. Tried the other way round, such an object would go to
        // ByBuild, which does not allow that field.
        for (const auto& [field, read] : forms) {
            if (value.contains(field)) return read(skin, value);
        }
        // Reached by a bare value such as a number, and by an object with none of the listed
        // fields, which is then left to the plain reader.
        return plain(skin, value);
    };
}

}  // namespace

SkinItemKinds BasicSkinItemKinds() {
    using BuildColor = SkinItem_Color_ByPlatform_Preprocessor;
    using BuildSprite = SkinItem_Sprite_ByPlatform_Preprocessor;
    SkinItemKinds kinds;
    kinds[SkinItem_BoolBase::kindName] = Constant(&SkinItem_Bool::value);
    kinds[SkinItem_IntBase::kindName] = Constant(&SkinItem_Int::value);
    kinds[SkinItem_StringBase::kindName] = Constant(&SkinItem_String::value);
    kinds[SkinItem_FloatBase::kindName] =
        Forms(Constant(&SkinItem_Float::value), {{"gradient", Gradient(&SkinItem_FloatGradient::values)},
                                                 {"sequence", Sequence(&SkinItem_FloatSequence::values)}});
    kinds[SkinItem_ColorBase::kindName] =
        Forms(Constant(&SkinItem_Color::color),
              {{"gradient", Gradient(&SkinItem_ColorGradient::colors)},
               {"sequence", Sequence(&SkinItem_ColorSequence::colors)},
               {"default",
                ByBuild(&BuildColor::color_default, &BuildColor::color_ios, &BuildColor::color_android)}});
    // Compared with colours, sprites have one more form, "platforms", which allows the desktop its
    // own picture, whereas "default" offers overrides for iOS and Android only.
    kinds[SkinItem_SpriteBase::kindName] = Forms(
        Constant(&SkinItem_Sprite::sprite),
        {{"gradient", Gradient(&SkinItem_SpriteGradient::sprites)},
         {"sequence", Sequence(&SkinItem_SpriteSequence::sprites)},
         {"platforms", ReaderOf<SkinItem_Sprite_ByPlatform>(ReadSpriteByPlatform)},
         {"default",
          ByBuild(&BuildSprite::sprite_default, &BuildSprite::sprite_ios, &BuildSprite::sprite_android)}});
    return kinds;
}

}  // namespace coilrun
