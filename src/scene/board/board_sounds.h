#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace coilrun {

class BallSnake;
class Block;

/// Gives the player's hits, pickups, furies and death, and the bursts in view, their sounds.
class BoardSounds : public Component {
public:
    Ref<BallSnake> player;

private:
    void Wake() override;
    void OnBlockKilled(const Block& block);

    std::int64_t lastBurstFrame = -1;
};

}  // namespace coilrun
