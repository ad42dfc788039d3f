#include "gameplay/snake/ball_color_manager.h"

#include "gameplay/modes/color_mode_manager.h"
#include "kits/skin/skin_items.h"
#include "kits/skin/skin_user.h"

namespace coilrun {
namespace {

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

Color BallColorManager::GetBallColor(int ballValue, int ballCount, SkinUserBase* skinOverride) const {
    if (ColorModeManager::ModeEnabled()) return ColorModeManager::Instance()->BallColor(ballValue);
    return SkinColor(ballColorName, ballValue, ballCount, skinOverride);
}

Sprite BallColorManager::GetBallSprite(int ballValue, int ballCount, SkinUserBase* skinOverride) const {
    auto* item = FindItem<SkinItem_SpriteBase>(ballColorName, skinOverride);
    const Sprite sprite = item ? item->GetSprite(ballValue, ballCount) : Sprite();
    return sprite ? sprite : Sprite::Disc();
}

float BallColorManager::GetBallScale(int ballValue, int ballCount, SkinUserBase* skinOverride) const {
    auto* item = FindItem<SkinItem_FloatBase>(ballScaleName, skinOverride);
    return item ? item->GetFloat(ballValue, ballCount) : 1;
}

}  // namespace coilrun
