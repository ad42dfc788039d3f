#pragma once

#include "engine/core/event.h"

namespace coilrun {

/// The events through which the game and its optional features talk without knowing each other.
struct GameActions {
    /// A leveling run has started.
    static inline Event<> OnGameStarted;
    static inline Event<> OnLevelCompletedBegin;
    /// The level-end display is over, and the next level may load.
    static inline Event<> OnLevelCompletedEnd;
    /// Whether the player may move.
    static inline Event<bool> ControlPlayerMovement;
    static inline Event<bool> SetRewardedVideoPanelVisible;
};

}  // namespace coilrun
