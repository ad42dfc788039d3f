#pragma once

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "framework/game/game_behaviour.h"
#include "kits/activation/activator.h"
#include "kits/ui/menu_button.h"

namespace coilrun {

class ContinueButton : public MenuButton {
    void OnClick() override;
};

/// Needs a `ContinueManager_Ads` in the scene.
class WatchRewardedToContinueButton : public MenuButton {
    void OnClick() override;
};

/// Selects group 1 while a continue is on offer, and group 0 otherwise.
class ActivatorController_Continue : public Component {
public:
    Ref<Activator> activator;
    /// Hides the offer when its countdown ends.
    bool withCountdown = true;

private:
    virtual bool CanActivate() const { return true; }

    void Wake() override;

    void Activate(bool active);
};

/// Shows the offer only when there is a video to watch.
class ActivatorController_Continue_ByRewarded : public ActivatorController_Continue {
    bool CanActivate() const override;
};

/// Turns the game-over screen from its countdown, group 1, to what follows it, group 0.
class ContinueCountdownPivotActivator : public GameBehaviour {
public:
    Ref<Activator> activator;
    /// Laid out again at each turn, when set.
    Ref<Layout> rootToForceRebuild;
    /// How long after a load it turns back, so that this is not seen while the screen leaves.
    float delay = 0.5f;

private:
    virtual bool CanActivate() const { return true; }

    void OnAwake() override;
    void OnLoadGame() override;

    void Activate(bool active);

    bool canActivate = false;
    TaskId scheduledActivation{};
};

/// Skips the countdown when there is no video to watch.
class ContinueCountdownPivotActivator_Rewarded : public ContinueCountdownPivotActivator {
    bool CanActivate() const override;
};

/// Shows the whole seconds left to continue in.
class CountdownCounter : public Component {
public:
    Ref<Label> textComponent;

private:
    void Update() override;
};

}  // namespace coilrun
