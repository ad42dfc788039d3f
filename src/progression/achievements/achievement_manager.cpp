/*
 * Raises the lifetime figures in the preference store as the game reports events. Waking
 * subscribes the one claimed instance and then counts the login. The handlers write straight
 * through the stored counters, so no figure has a second copy in memory, and the static readers
 * need no instance.
 */
#include "progression/achievements/achievement_manager.h"

#include "engine/host/wall_clock.h"
#include "engine/storage/preferences.h"
#include "framework/continue/continue_manager.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/score_manager_coilrun.h"
#include "progression/challenges/challenge_manager.h"

namespace coilrun {
namespace {

constexpr std::string_view loginTwoConsecutiveDays_keySave = "Achievement_LoginTwoConsecutiveDays";

// Successive calendar days differ by exactly 1, which the login check relies on: 1 January of year
// 1 gives 0 and the next day gives 1.
int TodaysNumber() {
    using namespace std::chrono;
    return SaturateToInt((WallClock::Today() - local_days(year(1) / January / 1)).count());
}

}  // namespace

int StoredCounter::operator()() const {
    return Preferences::GetInt(key, absent);
}

void StoredCounter::Set(int value) const {
    Preferences::SetInt(key, value);
}

bool AchievementManager::LoginTwoConsecutiveDays() {
    return Preferences::GetInt(loginTwoConsecutiveDays_keySave) == 1;
}

void AchievementManager::SetLoginTwoConsecutiveDays(bool value) {
    Preferences::SetInt(loginTwoConsecutiveDays_keySave, value ? 1 : 0);
}

int AchievementManager::EndlessScore() {
    return ScoreManager_GameMode::GetDefaultModeBestScore();
}

int AchievementManager::MaxReachedLevel() {
    return LevelManager::Level();
}

int AchievementManager::MaxReachedVSPlace() {
    return ScoreManager_Coilrun::BestPlacement();
}

bool AchievementManager::HasPlacedInVS() {
    return ScoreManager_Coilrun::HasPlaced();
}

int AchievementManager::ChallengeCompletedCount() {
    const ChallengeManager* challenges = ChallengeManager::Instance();
    return challenges ? challenges->ChallengeCompletedCount() : 0;
}

void AchievementManager::OnAwake() {
    // An instance that fails to claim must leave before it subscribes, or one event would be
    // counted by two managers.
    if (!ClaimInstance()) return;
    // Challenge runs are counted here too: each ends in one confirmation.
    ContinueManager::onRunCredited.Subscribe(this, &AchievementManager::OnRunCredited);
    LevelManager::onLevelCompleted.Subscribe(this, &AchievementManager::OnLevelCompleted);
    Block::onBlockKilled.Subscribe(this, &AchievementManager::OnBlockDestroyed);
    BallSnake::onBallEatenByPlayer.Subscribe(this, &AchievementManager::OnBallEaten);
    BallSnake::onVSPlayerEaten.Subscribe(this, &AchievementManager::OnVSPlayerEaten);
    OnLogin();
}

void AchievementManager::OnLogin() {
    const int last = LastLoginDay();
    const int today = TodaysNumber();
    // The old day is read before this overwrites it. Storing comes ahead of the early return so
    // that the very first launch leaves a day to compare with.
    LastLoginDay.Set(today);
    Log::Info("lastLoginDay = {} | today = {}", last, today);
    // The first launch adds nothing because the day count already reads 1 when absent. Another
    // launch on the same day adds nothing either.
    if (last == LastLoginDay.absent || last == today) return;
    // With 100 stored, day 101 sets the flag and day 103 does not, yet both count as a login day.
    // A later gap leaves the flag set.
    if (last == today - 1) SetLoginTwoConsecutiveDays(true);
    LoginDayCount.Add(1);
}

void AchievementManager::OnBlockDestroyed(Block& block) {
    BlockDestroyedCount.Add(1);
    if (block.Type() == BlockType::FURY && block.StartValue() > FuryBlockMaxValue()) {
        FuryBlockMaxValue.Set(block.StartValue());
    }
}

}  // namespace coilrun
