#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "framework/game/game_behaviour.h"

namespace coilrun {

class BallSnake;

/// One snake's fury: for a while it is invincible and faster.
class FuryController : public GameBehaviour {
public:
    Event<> onFuryStart;
    Event<> onFuryStop;

    bool FuryInProgress() const { return furyInProgress; }
    /// For the duration that `FuryManager` gives.
    void StartFury();
    /// A running fury keeps its clock, and the longer of the two durations.
    void StartFury(float duration);
    void StopFury();

private:
    void OnLoadGame() override { furyInProgress = false; }
    void OnLoadGameEnd() override { StopFury(); }
    void Update() override;
    /// A pooled snake must not come back in the fury that it left in.
    void OnDisable() override { StopFury(); }

    bool furyInProgress = false;
    float elapsedTime = 0;
    float furyDuration = 0;
};

/// Cycles a snake's balls through the rainbow while it is in fury.
class FuryColorController : public Component {
public:
    Ref<BallSnake> snake;

    Color FuryColor() const { return furyColor; }

private:
    void Wake() override;
    /// After the updates, so that balls gained in this frame are not drawn in a stale colour.
    void LateUpdate() override;
    void OnFuryStart();
    void OnFuryStop();
    void ApplyColor();

    float elapsedTime = 0;
    Color furyColor;
};

}  // namespace coilrun
