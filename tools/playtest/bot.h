#pragma once

#include <optional>

#include "engine/core/math.h"
#include "playtest/player.h"

namespace coilrun {

/// Plays a run with one finger, seeing what a player sees and taking about as long to react.
class Bot : public Entity {
public:
    enum class Style {
        /// Goes for balls and cheap blocks.
        Careful,
        /// Goes into the dearest block.
        Reckless,
    };

    Bot(Player& player, Style style);

    /// Stops early when the run leaves play, a level or a challenge ends, or an SDK screen opens. Lifts the
    /// finger.
    void Play(double seconds);
    /// One frame. False, with nothing done, once the bot would stop.
    bool Step();

private:
    bool CanPlay() const;
    void MoveFinger();

    Player& player;
    Style style;
    bool ended = false;
    int framesToNextLook = 0;
    /// The world x that it is making for, and the one that it will make for once it has reacted.
    float goal = 0;
    float nextGoal = 0;
    Vec2 finger{};
};

}  // namespace coilrun
