#pragma once

#include <string_view>

#include "framework/game/game_behaviour.h"
#include "framework/modes/game_mode_manager.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

class Skin;

/// The mode in which a run is a level of fixed length. A completed level hands its score, balls, speed and
/// fury count on to the next; a level that is left any other way loses them.
class LevelManager : public GameBehaviour, public Singleton<LevelManager> {
public:
    static inline const Symbol levelingModeName = "Leveling";
    static constexpr std::string_view level_keySave = "Level";
    static constexpr std::string_view savedScore_keySave = "LevelingSavedScore";
    static constexpr std::string_view savedSnakeScore_keySave = "LevelingSavedSnakeScore";
    static constexpr std::string_view savedBallCount_keySave = "LevelingSavedBallCount";
    static constexpr std::string_view savedFuryCount_keySave = "LevelingSavedFuryCount";

    /// Raised while `Level` is still the completed one.
    static inline Event<> onLevelCompleted;

    /// Its item "GameMode" is given the mode's name.
    Ref<Skin> skin;
    int levelLengthStartInLine = 30;
    int levelLengthEndInLine = 200;
    int levelLengthIncreaseStep = 5;
    /// Lines between the top of the view at the last line and the finish line.
    float finishLineOffsetInLine = 3;

    static bool ModeEnabled() { return GameModeManager::IsCurrent(levelingModeName); }
    static bool LevelingActive() { return ModeEnabled(); }
    static void EnableMode();

    /// At least 1, whatever is stored.
    static int Level();
    static void SetLevel(int value);
    static void AdvanceLevel();
    static int SavedScore();
    static void SetSavedScore(int value);
    static int SavedSnakeScore();
    static void SetSavedSnakeScore(int value);
    static int SavedBallCount();
    static void SetSavedBallCount(int value);
    static int SavedFuryCount();
    static void SetSavedFuryCount(int value);

    int LevelLengthInLine() const;
    /// Whether each level has a board skin of its own.
    bool UseColors() const { return remoteConfig.Value().useColors; }
    /// True from the finish line until the next load.
    bool Completed() const { return levelCompleted; }

    /// Saves the figures, clears the board and begins the level's end.
    void NotifyLevelCompleted();
    /// Loads the next level.
    void LevelCompletedEnd() { GetGame().Restart(); }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLoadGame() override;
    void OnGameStart() override;
    void OnLoadGameEnd() override;
    void OnRunCredited();
    void OnGameOverConfirmed();
    /// The carried figures are for the next level alone.
    void EndLevelInProgress();
    void ClearCarriedFigures();

    bool CarriesFigures() const { return LevelingActive() && remoteConfig.Value().saveStatsBetweenLevels; }
    Routine RestoreBalls();

    TKRemoteConfig<TKRC_LevelingSettings> remoteConfig{true};
    bool levelCompleted = false;
    bool levelInProgress = false;
};

}  // namespace coilrun
