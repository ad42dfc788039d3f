#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "features/races/calendar.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

class ActivationControllerBase;
class DailyRaceButton;
class DailyRaceLeaderboardV2;
class Label;
class Skin;
class UIButton;

/// The newer daily race: one endless run, paid for with a video, whose score is ranked among the opponents
/// of the calendar day. The mode and the board skin that the player had come back afterwards.
class DailyRaceManagerV2 : public Component, public Singleton<DailyRaceManagerV2> {
public:
    /// The board skin of a race run.
    Ref<Skin> skin;
    Ref<DailyRaceLeaderboardV2> leaderboard;
    Ref<DailyRaceButton> menuButton;
    Ref<UIButton> startButton;
    /// The race panel.
    Ref<ActivationControllerBase> UI;

    /// A race run is in progress.
    static bool IsDailyRace() { return Instance() && Instance()->isDailyRace; }
    /// The run that started last was a race run.
    static bool WasDailyRace() { return Instance() && Instance()->wasDailyRace; }

    static int TodaysScore();
    static int TodaysSeed();
    /// The day of the year that the seed belongs to, and that of the last race run; -1 before the first.
    /// Days are compared by their whole dates, which a store that held the days alone is given when it is
    /// first read.
    static int LastRaceDay();
    static int LastParticipationDay();
    static bool HasDoneDailyRace();

    static TimeSpan TimeBeforeNextDay();
    static std::string TimeBeforeNextDayAsString();
    static std::string TimeBeforeNextDayFullString();

    void ShowUI(bool on);

private:
    void Wake() override;
    void Start() override;
    void Update() override;

    void Init();
    void CheckForReset();
    void ResetRaceData();
    void RefreshStartButton();

    void RequestRace();
    void OnReward(bool success);
    void StartRace();
    void OnGameStart();
    void OnRunCredited();
    void OnGameOverConfirmed();
    void OnRestart();
    /// Makes the race run's score today's, once a run.
    void RecordRun(int score);
    void WriteRun(int score) const;

    TKRemoteConfig<TKRC_DailyRaceV2> config;
    Ref<Label> buttonText;
    Ref<Skin> previousSKin;
    Symbol previousGameMode;
    bool isDailyRace = false;
    bool wasDailyRace = false;
    /// The race run in progress has its score on record.
    bool runRecorded = false;
    /// The local day on which the race run started.
    std::chrono::local_days raceDay{};
};

}  // namespace coilrun
