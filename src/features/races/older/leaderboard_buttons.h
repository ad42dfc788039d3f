#pragma once

#include "engine/ui/label.h"
#include "features/races/race_menu_button.h"
#include "kits/remote/ab_test_actions.h"

namespace coilrun {

/// Opens the older race's board. It counts down to the reset, and once the player has joined shows the rank.
class LeaderboardButton : public RaceMenuButton {
public:
    static constexpr int UpdateWaitFrameCount = 8;
    static constexpr ABTests ActiveAbTest = ABTests::DailyRace;

    Ref<Label> TimeText;
    Ref<SceneObject> CheckImage;

private:
    void Wake() override;
    void OnEnable() override;
    void Update() override;
    void OnButtonClick() override;
    bool WantsAttention() const override;

    void Initialize(ABTests abTest);

    int currentUpdate = UpdateWaitFrameCount;
};

/// Makes the `UIButton` on its object join the race day now running.
class LeaderboardJoinButton : public Component {
public:
    /// Lies behind the button and covers the list until the player joins.
    Ref<CanvasGroup> Panel;

private:
    void Wake() override;
    void OnEnable() override;

    void OnSelect();
    void CompleteJoin();

    Tween joining;
};

}  // namespace coilrun
