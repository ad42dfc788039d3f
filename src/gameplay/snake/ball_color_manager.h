#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/singleton.h"

namespace coilrun {

class SkinUserBase;

/// A colour item of `skinOverride`, or of the skin manager when that is null. White when there is none.
Color SkinColor(Symbol itemName, int index, int count, SkinUserBase* skinOverride);

/// A ball's look by its place in its snake. Without the skin items it is a plain white disc.
class BallColorManager : public Component, public Singleton<BallColorManager> {
public:
    /// Names both the colour item and the sprite item.
    Symbol ballColorName = "Ball";
    Symbol ballScaleName = "BallScale";

    Color GetBallColor(int ballValue, int ballCount, SkinUserBase* skinOverride) const;
    Sprite GetBallSprite(int ballValue, int ballCount, SkinUserBase* skinOverride) const;
    float GetBallScale(int ballValue, int ballCount, SkinUserBase* skinOverride) const;

private:
    void Wake() override { ClaimInstance(); }
};

}  // namespace coilrun
