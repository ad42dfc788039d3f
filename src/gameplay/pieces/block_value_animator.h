#pragma once

#include "engine/scene/component.h"

namespace coilrun {

class Block;

/// Cycles a block's value until it is hit, timed so that a player who climbs straight on meets the value that
/// it was placed with.
class BlockValueAnimator : public Component {
public:
    Ref<Block> block;
    /// Steps a second.
    float valueIncrementSpeed = 10;

private:
    void OnEnable() override { firstUpdate = true; }
    void Update() override;
    void ShiftBack();
    void Shift(int steps);

    float timeElapsed = 0;
    bool firstUpdate = true;
};

}  // namespace coilrun
