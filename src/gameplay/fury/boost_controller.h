#pragma once

#include <algorithm>

#include "engine/core/time.h"
#include "framework/game/game_behaviour.h"

namespace coilrun {

/// A short burst of speed for one snake, after it has eaten in the versus mode.
class BoostController : public GameBehaviour {
public:
    bool BoostInProgress() const { return boostInProgress; }
    float ApplyBoost(float speed) const { return std::max(minSpeed, boostMultiplicator * speed); }

    /// Replaces a running boost.
    void StartBoost(float duration, float boost, float minimumSpeed) {
        remainingTime = duration;
        boostMultiplicator = boost;
        minSpeed = minimumSpeed;
        boostInProgress = true;
    }
    void StopBoost() { boostInProgress = false; }

private:
    void OnLoadGame() override { StopBoost(); }
    void OnLoadGameEnd() override { StopBoost(); }
    void OnDisable() override { StopBoost(); }
    void Update() override {
        if (!boostInProgress) return;
        remainingTime -= Time::Delta();
        if (remainingTime <= 0) StopBoost();
    }

    bool boostInProgress = false;
    float remainingTime = 0;
    float boostMultiplicator = 1;
    float minSpeed = 0;
};

}  // namespace coilrun
