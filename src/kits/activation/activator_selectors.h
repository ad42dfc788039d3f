#pragma once

#include <string>
#include <vector>

#include "kits/activation/activator.h"
#include "kits/ui/menu_button.h"

namespace coilrun {

/// Selects group 1 while its toggle is on and group 0 while it is off.
class ToggleButton_ControlActivator : public ToggleButton {
public:
    Ref<Activator> activator;

private:
    void OnAwake() override { OnValueChange(Button().IsOn()); }
    void OnValueChange(bool on) override { activator->SetSelectedIndex(on ? 1 : 0); }
};

/// Selects the running platform's group at wake.
class ActivationSelector_ByPlatform : public Component {
public:
    Ref<Activator> activator;
    int defaultIndex = 0;
    int iosIndex = 0;
    int androidIndex = 1;

private:
    void Wake() override;
};

/// Selects a group for the players of some cohorts, before anything else starts.
class ABTest_ActivateByCohortName : public Component {
public:
    Ref<Activator> activator;
    std::vector<std::string> cohortNames;
    int selectedIndex = 1;

private:
    int OrderBand() const override { return -32000; }
    void Start() override;
};

}  // namespace coilrun
