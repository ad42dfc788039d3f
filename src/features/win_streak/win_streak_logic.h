#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coilrun {

class WinStreakDisplay;
class WinStreakPopup;
struct QXWinStreakCohort;

struct WinStreakEvents {
    static inline Event<int> OnWinStreakChanged;
    static inline Event<bool> OnShowWinStreakPopup;
    /// From 0 to 1.
    static inline Event<float> OnWinStreakPercentChanged;

    static void InvokeOnWinStreakChanged(int streak) { OnWinStreakChanged.Raise(streak); }
    static void InvokeOnShowWinStreakPopup(bool show) { OnShowWinStreakPopup.Raise(show); }
    static void InvokeOnWinStreakPercentChanged(float percent) { OnWinStreakPercentChanged.Raise(percent); }
};

/// Keeps the stored streak, and shows its gauge when the cohort is active at its start. No game flow changes
/// the streak.
class WinStreakLogic : public Component {
public:
    static constexpr std::string_view StreakKey = "winStreak";

    Ref<WinStreakPopup> Popup;
    Ref<WinStreakDisplay> Display;

    static const QXWinStreakCohort& Cohort();
    static int WinStreak();
    /// Stores and announces it, changed or not.
    static void SetWinStreak(int value);
    /// The share of the cohort's maximum, from 0 to 1; 0 when that maximum is not positive.
    static float WinStreakPercent();
    static int Reward();
    static void IncreaseStreak();
    static void ResetWinStreak() { SetWinStreak(0); }
    /// A report for the log, with the reward of each streak.
    static std::string ToString();

private:
    void Start() override;
};

}  // namespace coilrun
