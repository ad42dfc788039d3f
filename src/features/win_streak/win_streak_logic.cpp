/*
 * Keeps the win streak in the preferences and derives its percent and reward from the cohort's
 * limits. The streak is not cached: queries read the stored value again, and changes go through
 * SetWinStreak, which stores and then announces. Start switches the gauge and the popup with the
 * cohort and logs a report.
 */
#include "features/win_streak/win_streak_logic.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/preferences.h"
#include "features/win_streak/win_streak_display.h"
#include "kits/remote/cohorts.h"

namespace coilrun {
namespace {

/// The maximum comes from a remote record, and may be anything.
constexpr int longestRewardTable = 100;

// With a maximum of 10, a streak of 3 gives 0.3 and one of 12 gives 1. The check keeps a zero
// maximum from being divided by.
float PercentOf(int streak, const QXWinStreakCohort& cohort) {
    if (cohort.MaxStreak <= 0) return 0;
    return Clamp01(static_cast<float>(streak) / static_cast<float>(cohort.MaxStreak));
}

// Rounded down: a streak of 5 out of 10 with a MaxReward of 25 is 12.5, which gives 12.
int RewardOf(int streak, const QXWinStreakCohort& cohort) {
    return FloorToInt(PercentOf(streak, cohort) * static_cast<float>(cohort.MaxReward));
}

}  // namespace

const QXWinStreakCohort& WinStreakLogic::Cohort() {
    return QXWinStreakCohort::GetConfig();
}

int WinStreakLogic::WinStreak() {
    return Preferences::GetInt(StreakKey);
}

void WinStreakLogic::SetWinStreak(int value) {
    // Stored first, because WinStreakPercent below reads the streak back from the preferences.
    Preferences::SetInt(StreakKey, value);
    WinStreakEvents::InvokeOnWinStreakChanged(value);
    WinStreakEvents::InvokeOnWinStreakPercentChanged(WinStreakPercent());
}

float WinStreakLogic::WinStreakPercent() {
    return PercentOf(WinStreak(), Cohort());
}

int WinStreakLogic::Reward() {
    return RewardOf(WinStreak(), Cohort());
}

void WinStreakLogic::IncreaseStreak() {
    SetWinStreak(SaturatingAdd(WinStreak(), 1));
}

std::string WinStreakLogic::ToString() {
    const QXWinStreakCohort& cohort = Cohort();
    const int current = WinStreak();
    std::string report = fmt::format(
        "WinStreak Info\nCohort:{}\nWinStreak: {}\nPercent: {}\nReward: {}\nMaxReward: {}\nMaxStreak: {}\n"
        "\nReward Table\nStreak\tPercent\tReward\n",
        WriteRecord(cohort), current, PercentOf(current, cohort), RewardOf(current, cohort), cohort.MaxReward,
        cohort.MaxStreak);
    for (int streak = 0; streak < std::min(cohort.MaxStreak, longestRewardTable); ++streak) {
        report += fmt::format("{}\t{:02}\t{}\n", streak, std::lround(PercentOf(streak, cohort)),
                              RewardOf(streak, cohort));
    }
    return report;
}

void WinStreakLogic::Start() {
    const bool active = Cohort().IsActive;
    Display->Object().SetActive(active);
    Popup->Object().SetActive(active);
    // Announces the unchanged value after the views are activated, so that they start with the
    // stored streak.
    if (active) SetWinStreak(WinStreak());
    Log::Info("{}", ToString());
}

}  // namespace coilrun
