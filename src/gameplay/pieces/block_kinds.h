#pragma once

#include "gameplay/pieces/block.h"

namespace coilrun {

/// A large block with a colour of its own.
class BigBlock : public Block {
    void OnValueChange() override { ShowValue(); }
};

/// Starts the fury of the snake that destroys it.
class FuryBlock : public Block {
public:
    BlockType Type() const override { return BlockType::FURY; }
    void Kill(BallSnake* ballSnake) override;
};

/// Asks for an ad break when it is destroyed.
class InterBlock : public Block {
public:
    BlockType Type() const override { return BlockType::INTER; }
    void Kill(BallSnake* ballSnake) override;
};

/// Starts the roulette when the player destroys it. It has a colour of its own.
class BonusBlock : public Block {
public:
    BlockType Type() const override { return BlockType::BONUS; }
    void Kill(BallSnake* ballSnake) override;

private:
    void OnValueChange() override { ShowValue(); }
};

class BigBlockFactory : public BlockPool<BigBlockFactory, Block> {};
class FuryBlockFactory : public BlockPool<FuryBlockFactory, FuryBlock> {};
class InterBlockFactory : public BlockPool<InterBlockFactory, InterBlock> {};
class BonusBlockFactory : public BlockPool<BonusBlockFactory, BonusBlock> {};

}  // namespace coilrun
