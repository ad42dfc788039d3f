#pragma once

#include <vector>

#include "engine/core/symbol.h"
#include "engine/ui/label.h"
#include "kits/ui/menu_button.h"

namespace coilrun {

/// Selects its mode when its toggle turns on. The toggle begins on when that mode is the current one.
class SelectModeRadioButton : public ToggleButton {
public:
    Symbol gameMode;

private:
    void OnAwake() override;
    void OnValueChange(bool on) override;
};

class AdaptFontToToggleState : public ToggleButton {
public:
    Font selectedFont;
    Font notSelectedFont;
    Ref<Label> textComponent;

private:
    void OnValueChange(bool on) override { textComponent->style.font = on ? selectedFont : notSelectedFont; }
};

/// Makes a press on a toggle that is on already count as a press on the screen.
class TransmitClickToGameScreenButtonWhenClickAgain : public Component {
    void Wake() override;
};

class RestartOnGameModeChange : public Component {
    void Wake() override;
};

/// Shows an object only in some modes, or with `active` off only in the others.
class ActiveOnGameMode : public Component {
public:
    /// Empty means its own.
    Ref<SceneObject> controlledObject;
    std::vector<Symbol> gameModes;
    bool active = true;

    bool MustBeActive() const;
    void SetActive(bool value);

private:
    void Wake() override;

    void Apply() { SetActive(MustBeActive()); }
};

}  // namespace coilrun
