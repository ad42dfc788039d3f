#include "features/races/newer/daily_race_manager_v2.h"

#include <limits>

#include "engine/core/random.h"
#include "features/races/newer/daily_race_button.h"
#include "features/races/newer/daily_race_leaderboard_v2.h"
#include "framework/game/game.h"
#include "framework/score/score_manager.h"
#include "gameplay/modes/endless_mode_manager.h"
#include "kits/activation/activation_controller.h"
#include "kits/ads/ads_manager.h"
#include "kits/skin/skin_user.h"

namespace coilrun {
namespace {

constexpr std::string_view todaysScoreKey = "DailyRace_todaysScore";
constexpr std::string_view todaysSeedKey = "DailyRace_todaysSeed";
constexpr std::string_view lastRaceDayKey = "DailyRace_LastRaceDay";
constexpr std::string_view lastParticipationDayKey = "DailyRace_LastParticipationDay";
// The whole dates of those two days, as days since 1970-01-01. The day keys alone come back each year.
constexpr std::string_view lastRaceDateKey = "DailyRace_LastRaceDate";
constexpr std::string_view lastParticipationDateKey = "DailyRace_LastParticipationDate";

int DateNumber(std::chrono::local_days date) {
    return static_cast<int>(date.time_since_epoch().count());
}

/// A store written before the date keys, or holding a date that is no number, knows only the day of the year.
bool IsStoredDay(std::string_view dayKey, std::string_view dateKey, std::chrono::local_days date) {
    if (Preferences::HasInt(dateKey)) return Preferences::GetInt(dateKey) == DateNumber(date);
    return Preferences::GetInt(dayKey, -1) == DayOfYear(date);
}

void StoreDay(std::string_view dayKey, std::string_view dateKey, std::chrono::local_days date) {
    Preferences::SetInt(dayKey, DayOfYear(date));
    Preferences::SetInt(dateKey, DateNumber(date));
}

}  // namespace

int DailyRaceManagerV2::TodaysScore() {
    return Preferences::GetInt(todaysScoreKey);
}

int DailyRaceManagerV2::TodaysSeed() {
    return Preferences::GetInt(todaysSeedKey, 48151623);
}

int DailyRaceManagerV2::LastRaceDay() {
    return Preferences::GetInt(lastRaceDayKey, -1);
}

int DailyRaceManagerV2::LastParticipationDay() {
    return Preferences::GetInt(lastParticipationDayKey, -1);
}

bool DailyRaceManagerV2::HasDoneDailyRace() {
    return IsStoredDay(lastParticipationDayKey, lastParticipationDateKey, WallClock::Today());
}

TimeSpan DailyRaceManagerV2::TimeBeforeNextDay() {
    using std::chrono::days;
    const LocalTime now = WallClock::LocalNow();
    return std::chrono::floor<days>(now) + days(1) - now;
}

std::string DailyRaceManagerV2::TimeBeforeNextDayAsString() {
    const ClockParts left(TimeBeforeNextDay());
    return fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

std::string DailyRaceManagerV2::TimeBeforeNextDayFullString() {
    const ClockParts left(TimeBeforeNextDay());
    return fmt::format("{0} hours {1} minutes {2} seconds", left.hours, left.minutes, left.seconds);
}

void DailyRaceManagerV2::ShowUI(bool on) {
    UI->SetActive(on);
    if (!on) return;
    RefreshStartButton();
    CallAfter(Seconds(0.1f), {leaderboard.Get(), &DailyRaceLeaderboardV2::AnimateToPlayer});
}

void DailyRaceManagerV2::Wake() {
    if (ClaimInstance()) buttonText = startButton->Object().GetInChildren<Label>(true);
}

void DailyRaceManagerV2::Start() {
    Game::onRestartAfterGameWasStarted.Subscribe(this, &DailyRaceManagerV2::OnRestart);
    Game::onGameStart.Subscribe(this, &DailyRaceManagerV2::OnGameStart);
    startButton->onClick.Subscribe(this, &DailyRaceManagerV2::RequestRace);
    config.OnFetched.Subscribe(this, &DailyRaceManagerV2::Init);
    if (config.HasBeenFetched()) Init();
}

void DailyRaceManagerV2::Update() {
    if (!Game::Instance()->IsGameStarted()) CheckForReset();
}

void DailyRaceManagerV2::Init() {
    if (!config.Value().enabled) return;
    menuButton->Init();
    leaderboard->Init(TodaysSeed());
    CheckForReset();
}

void DailyRaceManagerV2::CheckForReset() {
    if (!IsStoredDay(lastRaceDayKey, lastRaceDateKey, WallClock::Today())) ResetRaceData();
}

void DailyRaceManagerV2::ResetRaceData() {
    using Limits = std::numeric_limits<int>;
    Preferences::SetInt(todaysSeedKey, Random::Play().Range(Limits::min(), Limits::max()));
    Preferences::SetInt(todaysScoreKey, 0);
    StoreDay(lastRaceDayKey, lastRaceDateKey, WallClock::Today());
    leaderboard->Init(TodaysSeed());
    // The panel may be open as the day turns.
    RefreshStartButton();
}

void DailyRaceManagerV2::RefreshStartButton() {
    const bool done = HasDoneDailyRace();
    const bool mayRetry = config.Value().allow_retry;
    buttonText->SetText(!done ? "START RACE" : mayRetry ? "RETRY" : "Try again Tomorrow");
    startButton->SetInteractable(!done || mayRetry);
}

void DailyRaceManagerV2::RequestRace() {
    UniAds::AdsManager::Instance()->ShowRewardedAd(Bind(&DailyRaceManagerV2::OnReward));
}

void DailyRaceManagerV2::OnReward(bool success) {
    if (!success) return;
    ShowUI(false);
    StartRace();
}

void DailyRaceManagerV2::StartRace() {
    isDailyRace = wasDailyRace = true;
    raceDay = WallClock::Today();
    previousGameMode = GameModeManager::Instance()->GameMode();
    previousSKin = SkinManager::Instance()->GetSkin(SkinManager::boardLayer);
    EndlessModeManager::EnableMode();
    Game::Instance()->GameStart();
}

void DailyRaceManagerV2::OnGameStart() {
    if (isDailyRace) {
        SkinManager::Instance()->SetSkin(SkinManager::boardLayer, skin);
    } else {
        wasDailyRace = false;
    }
}

void DailyRaceManagerV2::OnRestart() {
    Log::Info("WWWW Restart");
    if (!std::exchange(isDailyRace, false)) return;
    Preferences::SetInt(todaysScoreKey, ScoreManager::Instance()->PreviousScore());
    // A run past midnight counts for the day it started in, whose race the next frame closes.
    StoreDay(lastParticipationDayKey, lastParticipationDateKey, raceDay);
    leaderboard->UpdateLeaderBoard();
    ShowUI(true);

    SkinManager::Instance()->SetSkin(SkinManager::boardLayer, previousSKin);
    GameModeManager::Instance()->SetGameMode(previousGameMode);
    GameModeManager::Instance()->RefreshGameMode();
}

}  // namespace coilrun
