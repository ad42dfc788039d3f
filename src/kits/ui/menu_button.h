#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_toggle.h"

namespace coilrun {

/// The base of what a button does. It goes on the object that has the `UIButton`.
class MenuButton : public Component {
public:
    UIButton& Button() const { return Object().Require<UIButton>(); }

protected:
    virtual void OnClick() {}
    virtual void OnAwake() {}
    /// Runs when the component is destroyed.
    virtual void OnAwakeEnd() {}

private:
    void Wake() final;
    void OnDestroy() final { OnAwakeEnd(); }
};

/// The base of what a toggle does. It goes on the object that has the `UIToggle`.
class ToggleButton : public Component {
public:
    UIToggle& Button() const { return Object().Require<UIToggle>(); }

protected:
    virtual void OnValueChange(bool) {}
    virtual void OnAwake() {}

private:
    void Wake() final;
};

namespace UniUI {
using coilrun::MenuButton;
using coilrun::ToggleButton;
}  // namespace UniUI

namespace GameFramework::SimpleGame {
using coilrun::MenuButton;
using coilrun::ToggleButton;
}  // namespace GameFramework::SimpleGame

}  // namespace coilrun
