#pragma once

#include "kits/activation/activator.h"
#include "kits/ui/menu_button.h"

namespace coilrun {

/// A menu that is group 1 of its activator. It is closed whenever it is enabled or disabled.
class OptionsMenu : public Component {
public:
    Ref<Activator> activator;

    void SetOpen(bool value);
    void ToggleOpen() { SetOpen(!open); }
    /// Unlike `SetOpen`, these do nothing when the menu is that way already.
    void Open(bool value = true);
    void Close() { Open(false); }
    /// Whether opening it would show nothing.
    bool IsEmpty() const;

private:
    void OnEnable() override { SetOpen(false); }
    void OnDisable() override { Close(); }

    bool open = false;
};

/// Opens the menu, or closes it when it is open.
class OpenOptionsMenu : public MenuButton {
public:
    Ref<OptionsMenu> optionsMenu;

private:
    void OnClick() override {
        if (optionsMenu) optionsMenu->ToggleOpen();
    }
};

/// Removes a menu whose entries have all removed themselves.
class DestroyOptionMenuWhenEmpty : public Component {
public:
    Ref<OptionsMenu> optionMenu;
    bool useDelay = false;
    float delay = 0.5f;

private:
    void Start() override;

    void DestroyIfEmpty();
};

}  // namespace coilrun
