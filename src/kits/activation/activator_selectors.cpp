/*
 * Two components choose an activator's group once, one by platform and the other by the player's
 * cohort.
 */
#include "kits/activation/activator_selectors.h"

#include <algorithm>

#include "engine/host/for_platform.h"
#include "sdk/tamrisk.h"

namespace coilrun {

void ActivationSelector_ByPlatform::Wake() {
    activator->SetSelectedIndex(ForPlatform(defaultIndex, iosIndex, androidIndex));
}

void ABTest_ActivateByCohortName::Start() {
    // A player in none of the cohorts leaves the selection as it was.
    if (std::ranges::find(cohortNames, Tamrisk::GetPlayerCohortName()) != cohortNames.end()) {
        activator->SetSelectedIndex(selectedIndex);
    }
}

}  // namespace coilrun
