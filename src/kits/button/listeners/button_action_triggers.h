#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "kits/button/button.h"

namespace coilrun {

/// Passes one of a button's events on to listeners that the scene has wired.
template <Event<> Button::*source>
class ButtonActionTrigger : public Component {
public:
    Ref<Button> button;
    Event<> onEvent;

    void OnEvent() { onEvent.Raise(); }

private:
    void Wake() override {
        if (button) (*button.*source).Subscribe(this, &ButtonActionTrigger::OnEvent);
    }
};

using ButtonActionTrigger_OnClick = ButtonActionTrigger<&Button::onClick>;
using ButtonActionTrigger_OnDown = ButtonActionTrigger<&Button::onDown>;
using ButtonActionTrigger_OnHold = ButtonActionTrigger<&Button::onHold>;
using ButtonActionTrigger_OnUp = ButtonActionTrigger<&Button::onUp>;

/// Logs each click of the button on its object.
class uniButton_Debug_OnClick : public Component {
public:
    void OnEvent() const { Log::Info("On Click : {}", Describe()); }

private:
    void Wake() override {
        if (auto* button = Object().Get<Button>())
            button->onClick.Subscribe(this, &uniButton_Debug_OnClick::OnEvent);
    }
};

}  // namespace coilrun
