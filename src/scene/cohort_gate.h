#pragma once

#include "kits/remote/ab_test_actions.h"

namespace coilrun {

/// Keeps an object inactive until that cohort's record has arrived, for components that read the record once,
/// when they start or are enabled.
void ActivateWithCohort(ABTests flag, SceneObject& object);

}  // namespace coilrun
