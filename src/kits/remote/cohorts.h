/*
 * Declares the remotely set cohort records, each with its defaults in the member initialisers and
 * a `VisitFields` that names its fields. `CohortRecord` gives each type one slot for the launch,
 * fills it at the first early read or at the fetch, and calls the hooks on the record's own type.
 * The puller subscribes each type in `AllCohorts`, so a record left out of that list gets no
 * fetched values through it.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "kits/remote/cohort_record.h"

namespace coilrun {

// Declares neither `flag` nor `logLabel`, so its fetch raises no `OnABTestInitialize` and its
// reads are not logged.
struct QXLeaderboardCohort : CohortRecord<QXLeaderboardCohort> {
    bool LeaderboardActive = false;

    void VisitFields(FieldVisitor& visit) { visit("LeaderboardActive", LeaderboardActive); }
};

struct QXNoConnectionUICohort : CohortRecord<QXNoConnectionUICohort> {
    static constexpr ABTests flag = ABTests::PlayerConnectionLost;

    bool TestActive = false;
    bool UsedDefault = false;

    void VisitFields(FieldVisitor& visit) {
        visit("TestActive", TestActive);
        visit("UsedDefault", UsedDefault);
    }
    // Reached only when a read comes before the fetch; a fetch that comes first has filled the
    // slot already.
    void OnReadBeforeFetch() { UsedDefault = true; }
    // Without a record from the SDK this ends up true; with one, the value in that record stands.
    void OnFetched(bool sdkHadRecord) { UsedDefault = UsedDefault || !sdkHadRecord; }
};

struct QXDailyRaceCohort : CohortRecord<QXDailyRaceCohort> {
    static constexpr ABTests flag = ABTests::DailyRace;
    // A record with a label must also have a member named `IsActive`, because `GetConfig` logs it
    // and would not compile without it.
    static constexpr std::string_view logLabel = "QXDailyRaceCohort";

    // Starts true, so the default record that stands in when the SDK has none counts as active.
    bool IsActive = true;

    void VisitFields(FieldVisitor& visit) { visit("IsActive", IsActive); }
};

/// Proves in the log that remote records arrive.
struct ABTestFunctionalityCohort : CohortRecord<ABTestFunctionalityCohort> {
    float TestFloatValue = 0;
    bool TestBoolValue = false;
    std::string TestStringValue;

    // The quoted names are what the visitor receives, so a member can be renamed as long as its
    // string stays the same.
    void VisitFields(FieldVisitor& visit) {
        visit("TestFloatValue", TestFloatValue);
        visit("TestBoolValue", TestBoolValue);
        visit("TestStringValue", TestStringValue);
    }
    // Hides the empty hook of the base. No virtual call is involved: the base calls it on the
    // record type itself, so the name and the argument must keep matching.
    void OnFetched(bool sdkHadRecord) const;
};

// Has no `flag` either, so no event tells listeners that this record has arrived.
struct QXDailyRaceRewardedVideoCohort : CohortRecord<QXDailyRaceRewardedVideoCohort> {
    bool RewardedVideoActive = false;

    void VisitFields(FieldVisitor& visit) { visit("RewardedVideoActive", RewardedVideoActive); }
};

struct QXBossLevelCohort : CohortRecord<QXBossLevelCohort> {
    static constexpr ABTests flag = ABTests::BossLevel;
    static constexpr std::string_view logLabel = "BossLevelCohort";

    bool IsActive = true;
    int StartLevel = 3;
    int Step = 5;
    float LevelLengthMultiplier = 2;

    void VisitFields(FieldVisitor& visit) {
        visit("IsActive", IsActive);
        visit("StartLevel", StartLevel);
        visit("Step", Step);
        visit("LevelLengthMultiplier", LevelLengthMultiplier);
    }
};

// Announces its arrival through `flag` but has no label, so repeated reads leave the log quiet.
struct QXWeeklyRaceCohort : CohortRecord<QXWeeklyRaceCohort> {
    static constexpr ABTests flag = ABTests::WeeklyRace;

    bool IsActive = false;

    void VisitFields(FieldVisitor& visit) { visit("IsActive", IsActive); }
};

struct QXWinStreakCohort : CohortRecord<QXWinStreakCohort> {
    static constexpr ABTests flag = ABTests::WinStreak;
    static constexpr std::string_view logLabel = "WinStreakCohort";

    int MaxStreak = 8;
    int MaxReward = 2;
    bool IsActive = false;

    void VisitFields(FieldVisitor& visit) {
        visit("MaxStreak", MaxStreak);
        visit("MaxReward", MaxReward);
        visit("IsActive", IsActive);
    }
};

struct QXLootBoxCohort : CohortRecord<QXLootBoxCohort> {
    static constexpr ABTests flag = ABTests::LootBox;
    static constexpr std::string_view logLabel = "Lootbox";

    bool IsActive = false;
    // The default of 480 minutes makes `CooldownHour` return 8.
    int CooldownMinute = 480;

    void VisitFields(FieldVisitor& visit) {
        visit("IsActive", IsActive);
        visit("CooldownMinute", CooldownMinute);
    }
    /// To the nearest hour, halves going to the even one.
    int CooldownHour() const;
};

struct QXNearCohort : CohortRecord<QXNearCohort> {
    static constexpr ABTests flag = ABTests::Near;
    static constexpr std::string_view logLabel = "QXNearCohort";

    bool IsActive = false;
    bool UseText = false;
    bool UseHaptic = false;

    void VisitFields(FieldVisitor& visit) {
        visit("IsActive", IsActive);
        visit("UseText", UseText);
        visit("UseHaptic", UseHaptic);
    }
};

/// In the order they are fetched.
using AllCohorts = std::tuple<QXLeaderboardCohort, QXNoConnectionUICohort, QXDailyRaceCohort,
                              ABTestFunctionalityCohort, QXDailyRaceRewardedVideoCohort, QXBossLevelCohort,
                              QXWeeklyRaceCohort, QXWinStreakCohort, QXLootBoxCohort, QXNearCohort>;

/// Subscribes every cohort record to the SDK at its start.
class ABTestConfigPuller : public Component {
private:
    void Start() override;
};

}  // namespace coilrun
