#pragma once

#include <string>
#include <vector>

#include "kits/button/button.h"

namespace coilrun {

/// Drives a `Button` from logical inputs of the `InputManager`. Without a button it does nothing.
class KeyButtonController : public Component {
public:
    Ref<Button> controlledButton;
    /// Any of these presses the button.
    std::vector<std::string> keys;

    void Cancel() { OnButtonDisable(); }
    void OnButtonEnable() { buttonEnabled = true; }
    void OnButtonDisable();

private:
    void OnEnable() override { OnButtonEnable(); }
    void Update() override;
    void OnDisable() override { OnButtonDisable(); }

    void FollowKeys(Button& button) const;

    bool buttonEnabled = false;
};

}  // namespace coilrun
