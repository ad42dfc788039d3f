#pragma once

#include "framework/game/game_behaviour.h"

namespace coilrun {

class AI;

/// Ranks the few snakes on the board as if they were part of a much larger field.
class PlacementManager : public GameBehaviour, public Singleton<PlacementManager> {
public:
    int placesCount = 100;

    /// The placement of the lowest snake on the board.
    int WorstPlacement() const { return worstPlacement; }
    void NotifyAIDeath(AI& /*ai*/) { --worstPlacement; }

private:
    void OnAwake() override { ClaimInstance(); }
    void OnLoadGame() override { worstPlacement = placesCount; }

    int worstPlacement = 0;
};

}  // namespace coilrun
