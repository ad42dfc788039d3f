#pragma once

#include "engine/core/angle_2d_utility.h"
#include "engine/core/color.h"
#include "kits/pool/factory.h"

namespace coilrun {

class Ball_MovementController;
class BallSnake;
class Block;
struct BallSkinItems;
class SkinItem_ColorBase;
class CircleCollider;
class SkinUserBase;
class SpriteRenderer;

/// One link of a snake.
class Ball : public PoolInstance {
public:
    Ref<Ball_MovementController> movementController;
    Ref<CircleCollider> sphereCollider;
    /// On a child object, which the ball scales and turns.
    Ref<SpriteRenderer> ballImage;

    /// Its index in its snake, or in the color mode its colour.
    int Value() const { return value; }
    void SetValue(int newValue);
    /// Refreshes the look even when the value is the same.
    void ForceSetValue(int newValue);
    /// With its snake's skin items found already.
    void ForceSetValue(int newValue, const BallSkinItems& items);
    /// Its index in its snake in every mode, which settles its shape and what it is drawn over.
    void SetPlace(int index);
    bool Killed() const { return killed; }
    /// Still known after the ball has died.
    BallSnake* Snake() const;
    void SetSnake(BallSnake& owner);

    Vec3 Position() const { return Object().Position(); }
    float Radius() const;
    /// As its skin draws it, which may be larger or smaller than it touches.
    float DrawnRadius() const;
    float TopY() const { return Position().y + Radius(); }
    float BottomY() const { return Position().y - Radius(); }
    /// The unit vector along which the image's top points.
    Vec2 Up() const { return up; }
    /// The angle of `Up` in degrees, worked out once for each direction.
    float UpAngle() const { return upAngle; }
    void SetUp(Vec2 direction);

    bool CanHit() const;
    /// Scores the block, and dies on it unless the snake is invincible. Null stands for a snake in fury.
    void Hit(Block* block);
    /// Bursts.
    void Kill();
    /// Turns into a ball item.
    void Cut();

    void OverrideColor(Color color);
    void ResetColor() { UpdateColor(); }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDestroy_Pool() override;
    void OnValueChange();
    void OnValueChange(const BallSkinItems& items);
    void UpdateColor();
    void UpdateColor(const SkinItem_ColorBase* item);
    int SnakeLength() const;
    SkinUserBase* SkinOverride() const;

    int value = 0;
    int place = 0;
    bool killed = false;
    Ref<BallSnake> snake;
    Vec2 up{0, 1};
    float upAngle = Angle2DUtility::Angle(up);
};

class BallFactory : public Factory<BallFactory, Ball> {
public:
    Ball& CreateBall() { return Create(); }
};

}  // namespace coilrun
