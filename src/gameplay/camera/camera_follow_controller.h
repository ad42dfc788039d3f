#pragma once

#include "engine/core/math.h"
#include "framework/game/game_behaviour.h"

namespace coilrun {

/// Follows the player's head upward with a soft lag, keeping the distance it had at the first load.
class CameraFollowController : public GameBehaviour {
public:
    float smoothTime = 0.5f;

private:
    void OnLoadGame() override;
    void FixedStep() override;

    float currentVelocity = 0;
    float offset = 0;
    float tallnessAtFirstLoad = 1;
    Vec3 initialPosition{};
};

}  // namespace coilrun
