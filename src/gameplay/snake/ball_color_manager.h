#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/singleton.h"

namespace coilrun {

class SkinItem_ColorBase;
class SkinItem_FloatBase;
class SkinItem_SpriteBase;
class Skin;
class SkinUserBase;

/// The ball items of one skin, found once to dress every ball of a snake.
struct BallSkinItems {
    const SkinItem_ColorBase* color = nullptr;
    const SkinItem_SpriteBase* sprite = nullptr;
    const SkinItem_FloatBase* scale = nullptr;
};

/// A colour item of `skinOverride`, or of the skin manager when that is null. White when there is none.
Color SkinColor(Symbol itemName, int index, int count, SkinUserBase* skinOverride);

/// A ball's look by its place in its snake. Without the skin items it is a plain white disc.
class BallColorManager : public Component, public Singleton<BallColorManager> {
public:
    /// Names both the colour item and the sprite item.
    Symbol ballColorName = "Ball";
    Symbol ballScaleName = "BallScale";

    /// The items of `skinOverride`, or of the skin manager when that is null.
    BallSkinItems FindItems(SkinUserBase* skinOverride) const;
    const SkinItem_ColorBase* FindColorItem(SkinUserBase* skinOverride) const;

    Color GetBallColor(int ballValue, int ballCount, SkinUserBase* skinOverride) const;
    /// In the color mode the colour of the value, whatever the item.
    Color GetBallColor(int ballValue, int ballCount, const SkinItem_ColorBase* item) const;
    Sprite GetBallSprite(int ballValue, int ballCount, const SkinItem_SpriteBase* item) const;
    float GetBallScale(int ballValue, int ballCount, const SkinItem_FloatBase* item) const;
    /// Every sprite that the balls of a snake in that skin may wear, at any length up to `longest`.
    std::vector<Sprite> BallSprites(const Skin& skin, int longest) const;

private:
    void Wake() override { ClaimInstance(); }
};

}  // namespace coilrun
