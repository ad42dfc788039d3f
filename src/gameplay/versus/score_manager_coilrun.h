#pragma once

#include <string>
#include <string_view>

#include "framework/score/score_manager.h"

namespace coilrun {

/// The game's score manager. In the versus mode a score is a placement and points, such as "12th(340pt)".
class ScoreManager_Coilrun : public ScoreManager_GameMode {
public:
    static constexpr std::string_view bestPlacement_saveKey = "BestPlacement";

    static inline Event<> onPlacementChange;

    /// Null when the scene's score manager is of another kind.
    static ScoreManager_Coilrun* Instance_Coilrun() {
        return dynamic_cast<ScoreManager_Coilrun*>(Instance());
    }

    /// The player's rank; 1 is first.
    int Placement() const { return placement; }
    void SetPlacement(int value);
    /// The last place until the player has raced.
    static int BestPlacement();
    static bool HasPlaced();

    std::string ScoreDisplay() const override;
    std::string BestScoreDisplay() const override;
    static std::string GetScoreDisplay(int placement, int score);

private:
    int placement = 0;
};

}  // namespace coilrun
