/*
 * Switches the details pop-up between its two activator groups; on opening, the entry and its
 * skins are set before the OnOpen hook runs.
 */
#include "progression/shops/skin_details_pop_up.h"

#include <utility>

namespace coilrun {

void SkinDetailsPopUp::Open(SkinSelector& skinSelector) {
    if (std::exchange(open, true)) return;
    entry = skinSelector;
    skinSelector.CopySkinsTo(*skinUser);
    OnOpen();
    activator->SetSelectedIndex(1);
}

void SkinDetailsPopUp::Close() {
    open = false;
    if (activator) activator->SetSelectedIndex(0);
}

}  // namespace coilrun
