#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace coilrun {

class Ball;
class BallSnake;
class Collider;

/// Marks a collider as a ball's, and lets a head eat the other snakes that it meets.
class Ball_Collider : public Component {
public:
    Ref<Ball> ball;
    Ref<Collider> collider;

    /// Null for anything but a ball.
    static Ball* BallOf(const Collider& other);

private:
    void Wake() override;
    void Meet(Collider& other);
    void CrashInto(BallSnake& furious);
    void Eat(Ball& prey);
    static void RewardKill(BallSnake& killer, Vec3 position, float victimSpeed);
    static void CreatePointFx(int value, Vec3 position, float speed);
};

}  // namespace coilrun
