#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coilrun {

class Activator;

/// The press on the screen at large: it starts a run from the cover, and restarts after a game over.
class GameScreenButton : public Component, public Singleton<GameScreenButton> {
public:
    /// The group of `screenActivator` that is the upgrade screen, whose own button starts the run.
    static constexpr int upgradeScreenGroup = 3;

    /// Raised at every press, also one that changes nothing.
    static inline Event<> onDown;

    /// Whether a press after a game over restarts.
    bool handleRestart = false;
    Ref<Activator> screenActivator;
    /// While this answers true, a press on the cover opens the upgrade screen.
    std::function<bool()> shouldOfferUpgrades;

    void TriggerDown();

private:
    void Wake() override;

    Routine IgnoreHeldPress();

    bool ignoreNextDown = false;
};

}  // namespace coilrun
