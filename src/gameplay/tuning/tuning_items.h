/*
 * Two skin items that hold a movement setting as plain data: one an `EBallSpeedMode`, the other an
 * `ESnakeOrientationMode`, each under its own `kindName` beside a default mode.
 */
#pragma once

#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/snake_trail.h"
#include "kits/skin/skin.h"

namespace coilrun {

class SkinItem_EBallSpeedMode : public SkinItemBase {
public:
    static constexpr const char* kindName = "speedMode";

    EBallSpeedMode mode = EBallSpeedMode::ByScore;
};

class SkinItem_ESnakeOrientationMode : public SkinItemBase {
public:
    static constexpr const char* kindName = "orientation";

    ESnakeOrientationMode mode = ESnakeOrientationMode::FollowTangent;
};

}  // namespace coilrun
