#pragma once

#include "engine/ui/ui_button.h"
#include "kits/remote/ab_test_actions.h"

namespace coilrun {

/// While enabled, turns clicks on its object's button into an `ABTestActions::OnABTestAction`.
class Button_ABTestActionSender : public Component {
public:
    ABTestActionTypes AbTestAction{};

private:
    void OnEnable() override {
        Button = Object().Require<UIButton>();
        Button->onClick.Subscribe(this, [this] { ABTestActions::OnABTestAction.Raise(AbTestAction); });
    }
    void OnDisable() override {
        if (Button) Button->onClick.Unsubscribe(this);
    }

    Ref<UIButton> Button;
};

}  // namespace coilrun
