#pragma once

#include "features/races/older/leaderboard_logic_manager.h"
#include "scene/races/race_widgets.h"
#include "scene/widgets/theme.h"

namespace coilrun {

inline constexpr RaceLook olderRaceLook{"star", theme::gold};

struct OlderRaceBoard {
    LeaderboardLogicManager_Recyclable_Old& logic;
    /// In the foot of the board, at a level's end only.
    Widget earnedText;
};

/// The card with the weekly strip, the list, the invitation to join and the last placement.
OlderRaceBoard BuildOlderRaceBoard(const Stage& stage);

}  // namespace coilrun
