#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_button.h"
#include "kits/remote/ab_test_actions.h"

namespace coilrun {

/// Ten seconds into each level, stops the player behind a panel unless there is a connection. No network is
/// probed: the connection counts as present when the SDK delivered the cohort record. The panel and its
/// countdown end with their run.
class NoConnectionManager : public Component {
public:
    static constexpr ABTests ActiveAbTest = ABTests::PlayerConnectionLost;

    Ref<CanvasGroup> NoConnectionUIObjectCanvasGroup;
    /// The return button, which pulses when it finds the connection still missing. Optional.
    Ref<UIButton> NoConnectionConfirmButton;

    /// Shows or hides the panel. The snake stands still while it shows.
    void SetConnectionUI(bool on);

private:
    void Wake() override;
    void OnDisable() override;
    void Initialize(ABTests tests);
    void OnGameStarted() { PlayerReachedMiddle(); }
    void PlayerReachedMiddle();
    void OnReturnPressed(ABTestActionTypes action);
    void OnLoadGame();

    Routine CheckConnection();
    Routine BlockUnlessConnected();
    Routine ReturnIfConnected();
    void PulseButton();

    bool isActive = false;
    bool isBlocking = false;
    bool hasInternetConnection = false;
    Vec3 originalScale{1};
    Tween tween;
};

}  // namespace coilrun
