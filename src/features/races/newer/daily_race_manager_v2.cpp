#include "features/races/newer/daily_race_manager_v2.h"

#include <limits>
#include <optional>

#include "engine/core/random.h"
#include "features/races/newer/daily_race_button.h"
#include "features/races/newer/daily_race_leaderboard_v2.h"
#include "framework/continue/continue_manager.h"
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

using std::chrono::local_days;

int DateNumber(local_days date) {
    return static_cast<int>(date.time_since_epoch().count());
}

/// A date that cannot be read counts as absent.
std::optional<local_days> StoredDate(std::string_view dateKey) {
    if (!Preferences::HasInt(dateKey)) return std::nullopt;
    const local_days date(std::chrono::days(Preferences::GetInt(dateKey)));
    return IsWritable(date) ? std::optional(date) : std::nullopt;
}

/// The latest date up to `notAfter` that is the given day of its year; none for a day that no year has.
std::optional<local_days> LatestDateOn(int dayOfYear, local_days notAfter) {
    using namespace std::chrono;
    if (dayOfYear < 1 || dayOfYear > 366 || !IsWritable(notAfter)) return std::nullopt;
    const year last = year_month_day(notAfter).year();
    // A 366th day comes round within eight years.
    for (year inYear = last; inYear >= last - years(8) && inYear >= year(1); --inYear) {
        if (dayOfYear == 366 && !inYear.is_leap()) continue;
        const local_days date = local_days(inYear / January / 1) + days(dayOfYear - 1);
        if (date <= notAfter) return date;
    }
    return std::nullopt;
}

/// A day under two keys: its day of the year, and its whole date. Stores written before the date keys hold
/// the days of the year alone.
struct RaceDay {
    std::string_view dayKey;
    std::string_view dateKey;

    std::optional<local_days> Date() const { return StoredDate(dateKey); }

    bool Is(local_days date) const {
        if (const std::optional<local_days> stored = Date()) return stored == date;
        return Preferences::GetInt(dayKey, -1) == DayOfYear(date);
    }

    void Store(local_days date) const {
        Preferences::SetInt(dayKey, DayOfYear(date));
        Preferences::SetInt(dateKey, DateNumber(date));
    }

    /// Gives a day that has no whole date that can be read the latest one, up to `notAfter`, on its day of
    /// the year. That reads as the day alone did on the day it is done, and no longer comes back a year
    /// later.
    void KeepWholeDate(local_days notAfter) const {
        if (Date()) return;
        const std::optional<local_days> date = LatestDateOn(Preferences::GetInt(dayKey, -1), notAfter);
        if (date) Preferences::SetInt(dateKey, DateNumber(*date));
    }
};

constexpr RaceDay race{lastRaceDayKey, lastRaceDateKey};
constexpr RaceDay participation{lastParticipationDayKey, lastParticipationDateKey};

/// A store may hold days alone, or one whole date without the other: earlier, a run on a race day that a
/// version without the date keys had begun wrote only the run's date. Both days are given whole dates before
/// either is compared, so that the two are read in one way. A run plays the board of the race day then
/// current, so a race day without its date came no later than a run with one, and a run without its date no
/// later than the race day now stored. Neither comes after today.
void KeepWholeDates(local_days today) {
    race.KeepWholeDate(participation.Date().value_or(today));
    participation.KeepWholeDate(race.Date().value_or(today));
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
    return participation.Is(WallClock::Today());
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
    ContinueManager::onRunCredited.Subscribe(this, &DailyRaceManagerV2::OnRunCredited);
    ContinueManager::onGameOverConfirmed.Subscribe(this, &DailyRaceManagerV2::OnGameOverConfirmed);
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
    const local_days today = WallClock::Today();
    KeepWholeDates(today);
    if (!race.Is(today)) ResetRaceData();
}

void DailyRaceManagerV2::ResetRaceData() {
    using Limits = std::numeric_limits<int>;
    Preferences::SetInt(todaysSeedKey, Random::Play().Range(Limits::min(), Limits::max()));
    Preferences::SetInt(todaysScoreKey, 0);
    race.Store(WallClock::Today());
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
    runRecorded = false;
    // The board is that of the stored race day, also when the video that paid for the run ended after
    // midnight: the game stood still while it played, so no reset has run since.
    const local_days today = WallClock::Today();
    const std::optional<local_days> board = race.Date();
    raceDay = board && *board <= today ? *board : today;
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

// The run is over for good: its score is saved with this frame, also when the player closes the game on its
// final screen.
void DailyRaceManagerV2::OnRunCredited() {
    if (isDailyRace && !runRecorded) WriteRun(ScoreManager::Instance()->Score());
}

void DailyRaceManagerV2::OnGameOverConfirmed() {
    if (isDailyRace) runRecorded = true;
}

void DailyRaceManagerV2::OnRestart() {
    Log::Info("WWWW Restart");
    if (!std::exchange(isDailyRace, false)) return;
    RecordRun(ScoreManager::Instance()->PreviousScore());
    leaderboard->UpdateLeaderBoard();
    ShowUI(true);

    SkinManager::Instance()->SetSkin(SkinManager::boardLayer, previousSKin);
    GameModeManager::Instance()->SetGameMode(previousGameMode);
    GameModeManager::Instance()->RefreshGameMode();
}

void DailyRaceManagerV2::RecordRun(int score) {
    if (!std::exchange(runRecorded, true)) WriteRun(score);
}

void DailyRaceManagerV2::WriteRun(int score) const {
    Preferences::SetInt(todaysScoreKey, score);
    // A run counts for the race day whose board it played, which the next frame closes if it is over.
    participation.Store(raceDay);
}

}  // namespace coilrun
