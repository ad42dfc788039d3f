#pragma once

#include "gameplay/pieces/registry.h"
#include "gameplay/pieces/spawn_item.h"
#include "kits/pool/factory.h"

namespace coilrun {

class Animator;
class Ball;
class BallSnake;
class BoxCollider;
class SpriteRenderer;
class WorldText;

enum class BlockType { STANDARD, FURY, INTER, BONUS };

/// A numbered square. Each hit from below takes 1 off it and costs the snake a ball; at 0 it bursts. In the
/// color mode its value is a colour, and only a ball of that colour breaks it.
class Block : public SpawnItem {
public:
    /// Raised for every destroyed block, before it goes back to its pool.
    static inline Event<Block&> onBlockKilled;

    Ref<WorldText> valueTextComponent;
    Ref<SpriteRenderer> colorImage;
    Ref<BoxCollider> boxCollider;
    /// Has the state "Hit" and the parameter "speed".
    Ref<Animator> animator;

    virtual BlockType Type() const { return BlockType::STANDARD; }
    float Extent() const override;
    float BottomY() const { return Position().y - Extent(); }

    int Value() const { return value; }
    void SetValue(int newValue);
    /// The value that it was placed with.
    int StartValue() const { return startValue; }
    void SetStartValue(int newValue);
    /// Takes up a new scale of colours.
    void Repaint() { OnValueChange(); }
    bool HasBeenHit() const { return hasBeenHit; }

    /// Whether a hit by that ball would destroy it at no cost to the snake.
    bool YieldsTo(const Ball& ball) const;
    virtual void Hit(Ball& ball);
    /// The killer may be null.
    virtual void Kill(BallSnake* ballSnake);

protected:
    virtual void OnValueChange();
    void ShowValue();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Answers whether the block survives.
    bool TakeDamage(const Ball& ball);
    void Flinch(const BallSnake& snake);
    void ShakeTheDevice(const BallSnake& snake) const;

    int value = 0;
    int startValue = 0;
    bool hasBeenHit = false;
};

class BlockManager : public Registry<BlockManager, Block> {
public:
    const std::vector<Block*>& Blocks() const { return Pieces(); }
    /// Destroys every block without a killer, the newest first.
    void KillAll() {
        ForEachNewestFirst([](Block& block) { block.Kill(nullptr); });
    }
};

template <class Self, class Kind>
class BlockPool : public Factory<Self, Kind> {
public:
    Kind& CreateBlock() { return this->Create(); }
};

class BlockFactory : public BlockPool<BlockFactory, Block> {};

}  // namespace coilrun
