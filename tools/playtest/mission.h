#pragma once

namespace coilrun {

class Block;

/// What a player who has read a challenge's mission would give for a block. Outside a challenge, nothing.
class Mission {
public:
    Mission();

    /// Whether the aim is to lose every ball.
    bool WantsToDie() const { return wantsToDie; }
    /// In balls, for breaking a block that leaves the snake that many.
    float Reward(const Block& block, int ballsLeft) const;

private:
    bool wantsToDie = false;
    int pointsToGo = 0;
    /// The least value of the blocks that are asked for; 0 when none are.
    int wantedBlockValue = 0;
};

}  // namespace coilrun
