#pragma once

#include "engine/tween/tween.h"

namespace coilrun {

/// Runs its rectangle across the parent, twice in a row and then again after a rest, while it is enabled.
class ShineSweep : public Component {
public:
    float fromX = -250;
    float toX = 250;
    float sweepSeconds = 0.6f;
    float pauseSeconds = 0.5f;
    float restSeconds = 2;

private:
    void OnEnable() override;
    void OnDisable() override { shineSequence.Kill(); }

    Tween shineSequence;
};

}  // namespace coilrun
