#pragma once

#include <string_view>

#include "framework/game/game_behaviour.h"
#include "framework/modes/game_mode_manager.h"

namespace coilrun {

/// The mode in which a run is a level of fixed length.
class LevelManager : public GameBehaviour, public Singleton<LevelManager> {
public:
    static inline const Symbol levelingModeName = "Leveling";
    static constexpr std::string_view level_keySave = "Level";

    int levelLengthStartInLine = 30;
    int levelLengthEndInLine = 200;
    int levelLengthIncreaseStep = 5;
    /// Lines between the top of the view at the last line and the finish line.
    float finishLineOffsetInLine = 3;

    static bool ModeEnabled() { return GameModeManager::IsCurrent(levelingModeName); }
    static bool LevelingActive() { return ModeEnabled(); }
    static int Level();

    int LevelLengthInLine() const;

private:
    void OnAwake() override { ClaimInstance(); }
};

}  // namespace coilrun
