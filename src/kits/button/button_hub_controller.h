#pragma once

#include <vector>

#include "kits/button/button.h"

namespace coilrun {

/// Keeps one button down while any of several others is. It ends the way the last of them ended.
class ButtonHubController : public Component {
public:
    Ref<Button> controlledButton;
    std::vector<Ref<Button>> inputButtons;

private:
    void Wake() override;

    void OnInputStateChange(Button& input, bool canceled);
    void FollowInputs(bool canceled);
};

}  // namespace coilrun
