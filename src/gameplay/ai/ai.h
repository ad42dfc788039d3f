#pragma once

#include "engine/core/math.h"
#include "framework/game/game_behaviour.h"
#include "gameplay/snake/input_base.h"
#include "kits/pool/factory.h"

namespace coilrun {

class AI_Brain;
class BallSnake;
class SkinList;

/// The finger of a computer snake, moved by its brain.
class AI_Input : public Input_Base {
public:
    float horizontalTarget = 0;

    bool Pressed() const override { return pressed; }
    float HorizontalTarget() const override { return horizontalTarget; }

    void Press();
    void Release() { pressed = false; }
    void SetTarget(Vec2 point) { horizontalTarget = point.x; }

private:
    bool pressed = false;
};

/// A computer-driven snake, as its pool lends it. It goes back when it strays too far from the view.
class AI : public PoolInstance {
public:
    Ref<BallSnake> snake;
    Ref<AI_Brain> brain;
    Ref<AI_Input> input;

    Vec2 Position_Visual() const;
    Vec2 Position_Physical() const;

private:
    void OnEnable() override;
    void FixedStep() override;
    void OnDisable() override;
};

class AIFactory : public Factory<AIFactory, AI> {
public:
    AI& CreateAI() { return Create(); }
};

/// Dresses a computer snake, each time it is lent, in any snake skin but the player's.
class AI_SelectSkin : public PoolInstance {
public:
    Ref<AI> ai;
    Ref<SkinList> snakeSkins;

private:
    void OnEnable() override;
};

/// When a game of Versus starts, has the balls of every snake skin rasterised on a thread of their own, so
/// that no frame waits for the art of a rival that it shows for the first time.
class AI_PrepareSkins : public GameBehaviour {
public:
    Ref<SkinList> snakeSkins;

private:
    void OnGameStart() override;
};

}  // namespace coilrun
