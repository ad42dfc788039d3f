/*
 * Radio buttons share an activator that holds the selection, and raise an event that components on
 * the same object handle.
 */
#include "kits/activation/radio_buttons.h"

namespace coilrun {

void ActivatorRadioButton::Start() {
    if (Selected()) OnSelect();
}

void ActivatorRadioButton::OnClick() {
    if (Selected()) return;
    // The index changes first, so listeners already see the new selection.
    radioButtonsActivator->SetSelectedIndex(radioIndex);
    OnSelect();
}

void RadioButtonBase::Wake() {
    Object().Require<ActivatorRadioButton>().onSelect.Subscribe(this, &RadioButtonBase::OnSelect);
    OnAwake();
}

}  // namespace coilrun
