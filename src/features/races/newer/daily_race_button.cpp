/*
 * Shows the menu's race button once told to, and keeps its countdown current.
 */
#include "features/races/newer/daily_race_button.h"

#include "features/races/newer/daily_race_manager_v2.h"

namespace coilrun {

void DailyRaceButton::Init() {
    // Set first, since `Wake` switches the object on or off by this flag.
    shown = true;
    Object().SetActive(true);
    Enter();
}

void DailyRaceButton::Update() {
    timerText->SetText(DailyRaceManagerV2::TimeBeforeNextDayAsString());
}

void DailyRaceButton::OnButtonClick() {
    DailyRaceManagerV2::Instance()->ShowUI(true);
}

}  // namespace coilrun
