/*
 * Runs the mode whose games are levels, keeping the level number and the carried figures in
 * Preferences. Completing a level stores the figures, clears the board, raises the events and then
 * moves the number on; OnLevelCompletedEnd restarts the game. The following load gives back the
 * balls, and the game start gives back score, snake score and fury. levelInProgress, raised at the
 * start, tells the other handlers whether a level is still open, and so whether the figures may be
 * wiped.
 */
#include "gameplay/leveling/level_manager.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "framework/continue/continue_manager.h"
#include "framework/score/score_manager.h"
#include "gameplay/board/spawner.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/leveling/game_actions.h"
#include "gameplay/leveling/leaderboard_access.h"
#include "gameplay/modes/enable_game_mode.h"
#include "gameplay/snake/ball_snake.h"
#include "kits/haptics/haptic_feedback_manager.h"
#include "kits/skin/skin.h"

namespace coilrun {

// Without an instance the skin is null: the mode is still set, but no skin is given its name.
void LevelManager::EnableMode() {
    EnableGameMode(levelingModeName, Instance() ? Instance()->skin.Get() : nullptr);
}

int LevelManager::Level() {
    return std::max(Preferences::GetInt(level_keySave, 1), 1);
}

void LevelManager::SetLevel(int value) {
    Preferences::SetInt(level_keySave, value);
}

void LevelManager::AdvanceLevel() {
    SetLevel(SaturatingAdd(Level(), 1));
}

int LevelManager::SavedScore() {
    return Preferences::GetInt(savedScore_keySave);
}

void LevelManager::SetSavedScore(int value) {
    Preferences::SetInt(savedScore_keySave, value);
}

int LevelManager::SavedSnakeScore() {
    return Preferences::GetInt(savedSnakeScore_keySave);
}

void LevelManager::SetSavedSnakeScore(int value) {
    Preferences::SetInt(savedSnakeScore_keySave, value);
}

int LevelManager::SavedBallCount() {
    return Preferences::GetInt(savedBallCount_keySave);
}

void LevelManager::SetSavedBallCount(int value) {
    Preferences::SetInt(savedBallCount_keySave, value);
}

int LevelManager::SavedFuryCount() {
    return Preferences::GetInt(savedFuryCount_keySave);
}

void LevelManager::SetSavedFuryCount(int value) {
    Preferences::SetInt(savedFuryCount_keySave, value);
}

int LevelManager::LevelLengthInLine() const {
    // Computed in 64 bits, since a large stored level times the step could overflow an int. With
    // the default fields level 1 gives 30 + 5 = 35 lines, level 34 gives exactly 200, and level 35
    // would give 205 but is held at 200.
    const std::int64_t length = levelLengthStartInLine + std::int64_t{Level()} * levelLengthIncreaseStep;
    return std::min(SaturateToInt(length), levelLengthEndInLine);
}

void LevelManager::NotifyLevelCompleted() {
    HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType::Heavy);
    const BallSnake& player = *BallSnakeManager::Player();
    // The figures are stored before any event goes out, so a listener that reads them or restarts
    // the game finds this level's values.
    SetSavedScore(ScoreManager::Instance()->Score());
    SetSavedBallCount(player.BallCount());
    SetSavedSnakeScore(player.SnakeScore());
    SetSavedFuryCount(FuryManager::Instance()->FuryCount());
    levelCompleted = true;
    // With the flag down, EndLevelInProgress leaves the figures just saved alone.
    levelInProgress = false;
    // A level is one game, counted as completed, however many continues it took.
    if (ContinueManager* continues = ContinueManager::Instance()) continues->DropCancelledGameOver();

    Spawner::ClearLevel();
    onLevelCompleted.Raise();
    GameActions::OnLevelCompletedBegin.Raise();
    // Comes after both events, so their listeners still read the number of the level just
    // finished.
    AdvanceLevel();
}

void LevelManager::OnAwake() {
    // The claim has to come first, because EnableMode takes the skin from Instance(). If the mode
    // is already current, enabling it again writes its name into this scene's skin.
    if (ClaimInstance() && ModeEnabled()) EnableMode();
}

void LevelManager::OnEnable() {
    GameBehaviour::OnEnable();
    GameActions::OnLevelCompletedEnd.Subscribe(this, &LevelManager::LevelCompletedEnd);
    ContinueManager::onRunCredited.Subscribe(this, &LevelManager::OnRunCredited);
    ContinueManager::onGameOverConfirmed.Subscribe(this, &LevelManager::OnGameOverConfirmed);
}

// Drops the three subscriptions made in OnEnable, so that enabling again does not add to them.
void LevelManager::OnDisable() {
    GameActions::OnLevelCompletedEnd.Unsubscribe(this);
    ContinueManager::onRunCredited.Unsubscribe(this);
    ContinueManager::onGameOverConfirmed.Unsubscribe(this);
}

void LevelManager::OnLoadGame() {
    levelCompleted = false;
    // The last load may have been in this same frame, and the balls are not for another mode.
    StopAllRoutines();
    if (CarriesFigures()) StartRoutine(RestoreBalls());
}

// The count is read after the wait, so figures wiped in the meantime are not restored. Zero means
// that nothing was carried, and the snake keeps the balls it has.
Routine LevelManager::RestoreBalls() {
    co_await NextFrame();
    if (SavedBallCount() > 0) BallSnakeManager::Player()->SetBallAmount(SavedBallCount());
}

void LevelManager::OnGameStart() {
    // Stands before the mode check, so the points are reset in other modes too.
    LeaderboardAccess::SetPointsToEarn(0);
    if (!LevelingActive()) return;
    if (CarriesFigures()) {
        // After ClearCarriedFigures these three are zero and are applied as such, unlike the ball
        // count, which RestoreBalls skips at zero.
        ScoreManager::Instance()->AddScore(SavedScore());
        BallSnakeManager::Player()->SetSnakeScore(SavedSnakeScore());
        FuryManager::Instance()->SetFuryCount(SavedFuryCount());
    }
    GameActions::OnGameStarted.Raise();
    levelInProgress = true;
}

// A lost level is over once its death is final: a player who quits then starts it again as a restart would.
void LevelManager::OnRunCredited() {
    if (GetGame().IsGameOver() && levelInProgress) ClearCarriedFigures();
}

void LevelManager::OnGameOverConfirmed() {
    if (GetGame().IsGameOver()) levelInProgress = false;
}

// Reading and lowering the flag in one step makes a second call harmless. A completed level has
// lowered it already, so its figures survive.
void LevelManager::EndLevelInProgress() {
    if (std::exchange(levelInProgress, false)) ClearCarriedFigures();
}

void LevelManager::ClearCarriedFigures() {
    SetSavedScore(0);
    SetSavedSnakeScore(0);
    SetSavedBallCount(0);
    SetSavedFuryCount(0);
}

void LevelManager::OnLoadGameEnd() {
    EndLevelInProgress();
}

}  // namespace coilrun
