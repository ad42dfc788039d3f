#pragma once

#include "kits/ui/menu_button.h"

namespace coilrun {

class Activator;

/// Selects group 1 in the versus mode and group 0 in the others.
class SelectActivationWhenVersusMode : public Component {
public:
    Ref<Activator> activator;

private:
    void Wake() override;
};

/// Switches between the versus and the endless mode.
class VersusModeToggleButton : public UniUI::MenuButton {
public:
    /// Its group 1 shows that the versus mode is on.
    Ref<Activator> stateActivator;

private:
    void OnEnable() override;
    void OnClick() override;
};

}  // namespace coilrun
