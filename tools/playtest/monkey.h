#pragma once

#include "engine/core/random.h"
#include "playtest/player.h"

namespace coilrun {

/// Does to a running game whatever hands and phones do: taps on controls and beside them, drags, second
/// fingers, typing, keys, losses of focus and long frames.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player(player), random(seed) {}

    void Play(double seconds);

private:
    void Act();
    Vec2 AnyPoint();
    void TapControl();
    void TapAnywhere();
    void Drag();
    void UseTwoFingers();
    void UseKeyboard();
    void LoseFocus();

    Player& player;
    Random random;
};

}  // namespace coilrun
