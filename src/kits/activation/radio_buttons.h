#pragma once

#include "engine/core/event.h"
#include "kits/activation/activator.h"
#include "kits/ui/menu_button.h"

namespace coilrun {

/// One of a group of buttons whose shared activator says which is selected. The one that is selected from the
/// beginning reports so at its start.
class ActivatorRadioButton : public UniUI::MenuButton {
public:
    Event<> onSelect;
    Ref<Activator> radioButtonsActivator;
    int radioIndex = 0;

    void OnSelect() { onSelect.Raise(); }

private:
    void Start() override;
    void OnClick() override;
    bool Selected() const { return radioButtonsActivator->SelectedIndex() == radioIndex; }
};

/// The base of what the `ActivatorRadioButton` on the same object does.
class RadioButtonBase : public Component {
public:
    virtual void OnSelect() {}

protected:
    virtual void OnAwake() {}
    /// Runs when the component is destroyed.
    virtual void OnAwakeEnd() {}

private:
    void Wake() final;
    void OnDestroy() final { OnAwakeEnd(); }
};

}  // namespace coilrun
