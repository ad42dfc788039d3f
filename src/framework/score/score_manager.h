#pragma once

#include <string>
#include <string_view>

#include "framework/game/game_behaviour.h"

namespace coilrun {

/// The run's score, and the stored best, which follows it from the moment it is passed.
class ScoreManager : public GameBehaviour, public Singleton<ScoreManager> {
public:
    static constexpr std::string_view bestScore_saveKey = "BestScore";

    static inline Event<> onScoreChange;
    /// Carries the points added.
    static inline Event<int> onAddScore;
    static inline Event<> onBestScoreChange;

    /// False leaves the stored best untouched.
    bool saveBestScore = true;

    int Score() const { return score; }
    void SetScore(int value);
    void AddScore(int value);
    /// The score of the run before the last load.
    int PreviousScore() const { return previousScore; }
    void SetPreviousScore(int value) { previousScore = value; }

    int BestScore() const { return GetBestScore(BestScoreSaveKey()); }
    void SetBestScore(int value);
    static int GetBestScore(std::string_view saveKey);
    /// Whether this run has raised the best score.
    bool HighScoreBeaten() const { return highScoreBeaten; }
    void NotifyBestScoreChange() { onBestScoreChange.Raise(); }

    virtual std::string ScoreDisplay() const { return std::to_string(score); }
    virtual std::string BestScoreDisplay() const { return std::to_string(BestScore()); }
    /// Valid until the next call.
    virtual std::string_view BestScoreSaveKey() const { return bestScore_saveKey; }

protected:
    void OnAwake() override { ClaimInstance(); }
    void OnLoadGame() override;

private:
    int score = 0;
    int previousScore = 0;
    bool highScoreBeaten = false;
};

/// Keeps a best score for each game mode.
class ScoreManager_GameMode : public ScoreManager {
public:
    std::string_view BestScoreSaveKey() const override;

    /// The key with the mode's name in it, which the default mode itself does not use.
    static std::string GetBestScoreSaveKeyByMode(Symbol modeName);
    static int GetBestScore_ByMode(Symbol modeName) {
        return GetBestScore(GetBestScoreSaveKeyByMode(modeName));
    }
    static int GetDefaultModeBestScore() { return GetBestScore(bestScore_saveKey); }

protected:
    void OnAwake() override;

private:
    // The key is asked for at every point scored, so it is built once for each change of mode.
    mutable Symbol keyedMode;
    mutable std::string modeKey = GetBestScoreSaveKeyByMode(keyedMode);
};

}  // namespace coilrun
