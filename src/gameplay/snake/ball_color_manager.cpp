/*
 * Works out a ball's colour, sprite and scale from its value and its snake's length, using skin
 * items looked up by name. The lookup may yield null, and the getters that take an item turn null
 * into the plain default. This split lets a caller look up once and then dress many balls.
 */
#include "gameplay/snake/ball_color_manager.h"

#include <algorithm>

#include "gameplay/modes/color_mode_manager.h"
#include "kits/skin/skin_items.h"
#include "kits/skin/skin_user.h"

namespace coilrun {
namespace {

// The source is chosen once: an override that lacks the item gives null, with no second try at the
// skin manager.
template <class Item>
Item* FindItem(Symbol name, SkinUserBase* skinOverride) {
    SkinUserBase* source = skinOverride ? skinOverride : SkinManager::Instance();
    return source ? source->GetSkinItem<Item>(name) : nullptr;
}

}  // namespace

Color SkinColor(Symbol itemName, int index, int count, SkinUserBase* skinOverride) {
    auto* item = FindItem<SkinItem_ColorBase>(itemName, skinOverride);
    return item ? item->GetColor(index, count) : colors::white;
}

BallSkinItems BallColorManager::FindItems(SkinUserBase* skinOverride) const {
    return {FindColorItem(skinOverride), FindItem<SkinItem_SpriteBase>(ballColorName, skinOverride),
            FindItem<SkinItem_FloatBase>(ballScaleName, skinOverride)};
}

const SkinItem_ColorBase* BallColorManager::FindColorItem(SkinUserBase* skinOverride) const {
    return FindItem<SkinItem_ColorBase>(ballColorName, skinOverride);
}

Color BallColorManager::GetBallColor(int ballValue, int ballCount, SkinUserBase* skinOverride) const {
    return GetBallColor(ballValue, ballCount, FindColorItem(skinOverride));
}

Color BallColorManager::GetBallColor(int ballValue, int ballCount, const SkinItem_ColorBase* item) const {
    if (ColorModeManager::ModeEnabled()) return ColorModeManager::Instance()->BallColor(ballValue);
    return item ? item->GetColor(ballValue, ballCount) : colors::white;
}

Sprite BallColorManager::GetBallSprite(int ballValue, int ballCount, const SkinItem_SpriteBase* item) const {
    const Sprite sprite = item ? item->GetSprite(ballValue, ballCount) : Sprite();
    // Covers both a missing item and an item that hands back an empty sprite.
    return sprite ? sprite : Sprite::Disc();
}

std::vector<Sprite> BallColorManager::BallSprites(const Skin& skin, int longest) const {
    const auto* item = skin.GetSkinItem<SkinItem_SpriteBase>(ballColorName);
    std::vector<Sprite> sprites;
    // A sprite may depend on the length as well as the place, so each length is walked: a
    // `longest` of 3 asks for 1 + 2 + 3 = 6 pairs, and 0 gives an empty list.
    for (int count = 1; count <= longest; ++count) {
        for (int place = 0; place < count; ++place) {
            const Sprite sprite = GetBallSprite(place, count, item);
            if (std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
        }
    }
    return sprites;
}

float BallColorManager::GetBallScale(int ballValue, int ballCount, const SkinItem_FloatBase* item) const {
    return item ? item->GetFloat(ballValue, ballCount) : 1;
}

}  // namespace coilrun
