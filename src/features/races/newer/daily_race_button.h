#pragma once

#include "engine/ui/label.h"
#include "features/races/race_menu_button.h"

namespace coilrun {

/// Opens the newer race's panel, and counts down to midnight. It is hidden until `Init`.
class DailyRaceButton : public RaceMenuButton {
public:
    Ref<Label> timerText;

    void Init();

private:
    void Wake() override { Object().SetActive(shown); }
    void Update() override;
    void OnButtonClick() override;

    bool shown = false;
};

}  // namespace coilrun
