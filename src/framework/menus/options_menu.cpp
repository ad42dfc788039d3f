/*
 * Switches a menu between groups 0 and 1 of its activator, and can destroy a menu that has no
 * entries.
 */
#include "framework/menus/options_menu.h"

namespace coilrun {

void OptionsMenu::SetOpen(bool value) {
    open = value;
    // The activator may have gone first when the scene is torn down.
    if (activator) activator->SetSelectedIndex(open ? 1 : 0);
}

void OptionsMenu::Open(bool value) {
    if (value != open) SetOpen(value);
}

bool OptionsMenu::IsEmpty() const {
    // The size test comes first because group 1 may not exist, and indexing it would then be out
    // of range.
    return activator->activationGroups.size() <= 1 || activator->activationGroups[1].IsEmpty();
}

void DestroyOptionMenuWhenEmpty::Start() {
    if (useDelay) {
        CallAfter(Seconds(delay), Bind(&DestroyOptionMenuWhenEmpty::DestroyIfEmpty));
    } else {
        DestroyIfEmpty();
    }
}

void DestroyOptionMenuWhenEmpty::DestroyIfEmpty() {
    // Checked once; the menu may have gone during the delay.
    if (optionMenu && optionMenu->IsEmpty()) optionMenu->Object().DestroyNow();
}

}  // namespace coilrun
