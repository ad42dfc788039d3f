#pragma once

#include "engine/ui/ui_control.h"

namespace coilrun {

class UIToggle;

/// Makes its toggles radio buttons: turning one on turns the last one off, and a click never turns one off.
class ToggleGroup : public Component {
private:
    friend class UIToggle;

    Ref<UIToggle> selected;
};

class UIToggle : public UIControl {
public:
    Event<bool> onValueChange;
    Ref<ToggleGroup> group;

    bool IsOn() const { return on; }
    /// Raises `onValueChange` when the value changes.
    void SetOn(bool value);

private:
    void OnClick() override { SetOn(group || !on); }

    bool on = false;
};

}  // namespace coilrun
