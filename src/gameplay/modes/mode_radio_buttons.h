#pragma once

#include "kits/activation/radio_buttons.h"

namespace coilrun {

/// What each tab of the mode menu selects.
class EndlessModeRadioButton : public RadioButtonBase {
public:
    void OnSelect() override;
};

class LevelingModeRadioButton : public RadioButtonBase {
public:
    void OnSelect() override;
};

class ColorModeRadioButton : public RadioButtonBase {
public:
    void OnSelect() override;
};

class VersusModeRadioButton : public RadioButtonBase {
public:
    void OnSelect() override;
};

}  // namespace coilrun
