/*
 * Draws the seven day toggles from the stored statuses of the current week. While enabled, the
 * component redraws on the board's activate, join and show events, and once at the start, since
 * changes made while it was disabled raised nothing it could hear. With the cohort off it neither
 * subscribes nor draws, and `Start` deactivates its object.
 */
#include "features/races/older/weekly_race_showcase.h"

#include "engine/ui/label.h"
#include "gameplay/leveling/leaderboard_events.h"
#include "kits/remote/cohorts.h"

namespace coilrun {

UIToggle& ToggleExtensions::SetText(UIToggle& toggle, std::string_view text, std::optional<Color> color) {
    if (auto* label = toggle.Object().GetInChildren<Label>(true)) {
        label->SetText(text);
        // Without a given colour the label keeps its own.
        label->color = color.value_or(label->color);
    }
    return toggle;
}

UIToggle& ToggleExtensions::SetToggle(UIToggle& toggle, bool isOn) {
    toggle.SetOn(isOn);
    return toggle;
}

void WeeklyRaceShowcase::Refresh() {
    const Week<WeeklyRaceStatus> statuses = LeaderboardTimerManager::GetThisWeekJoinedRaceStatus();
    std::string lines;
    for (unsigned day = 0; day < statuses.size(); ++day) {
        UIToggle& toggle = *DayToggles[day];
        const WeeklyRaceStatus status = statuses[day];
        // `day` 0 is Monday, which `weekday` numbers 1; for the last day it gets 7, which it takes
        // as Sunday.
        ToggleExtensions::SetText(toggle, WeekdayName(std::chrono::weekday(day + 1)).substr(0, 3));
        // The toggle is on for joined and missed days alike, and the sprite tells them apart. A
        // day still to come also gets `CrossedMark`, but with its toggle off.
        ToggleExtensions::SetToggle(toggle, status != WeeklyRaceStatus::NotComeYet);
        auto& mark = toggle.Object().Child(0).Child(0).Require<Image>();
        mark.sprite = status == WeeklyRaceStatus::Joined ? FinishedMark : CrossedMark;
        lines += fmt::format("Day {0} : {1}\n", day + 1, StatusName(status));
    }
    Log::Info("Last Played Days \n{}", lines);
}

void WeeklyRaceShowcase::OnEnable() {
    if (!QXWeeklyRaceCohort::GetConfig().IsActive) return;
    LeaderboardEvents::LeaderboardActivateEvent.Subscribe(this, &WeeklyRaceShowcase::Refresh);
    LeaderboardEvents::LeaderboardJoinEvent.Subscribe(this, &WeeklyRaceShowcase::Refresh);
    LeaderboardEvents::LeaderboardShowEvent.Subscribe(this, &WeeklyRaceShowcase::Refresh);
    Refresh();
}

void WeeklyRaceShowcase::Start() {
    if (!QXWeeklyRaceCohort::GetConfig().IsActive) Object().SetActive(false);
}

void WeeklyRaceShowcase::OnDisable() {
    LeaderboardEvents::LeaderboardActivateEvent.Unsubscribe(this);
    LeaderboardEvents::LeaderboardJoinEvent.Unsubscribe(this);
    LeaderboardEvents::LeaderboardShowEvent.Unsubscribe(this);
}

}  // namespace coilrun
