/*
 * Declares the buttons that open and close a shop by name, and the idle state that waits before
 * its trigger.
 */
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "kits/ui/menu_button.h"

namespace coilrun {

class OpenShopButton : public MenuButton {
public:
    // Has to equal the shopName of a ShopOpenController, or no screen opens.
    std::string shopName;

private:
    void OnClick() override;
};

class CloseShopButton : public MenuButton {
public:
    std::string shopName;

private:
    void OnClick() override;
};

/// The shop button's resting state, which ends in a jiggle.
class ShopButton_IdleState : public StateBehaviour {
public:
    float firstIdleDuration = 1;
    float nextIdleDuration = 3;
    Symbol idleEndTrigger = "jiggle";

    float IdleDuration() const { return firstIdle ? firstIdleDuration : nextIdleDuration; }

private:
    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;

    // Nothing sets this back to true, so the shorter wait serves one entry for each behaviour
    // object.
    bool firstIdle = true;
    float remainingTime = 0;
};

}  // namespace coilrun
