/*
 * Switches an object off, and on again when the event for its own flag arrives; other flags are
 * ignored.
 */
#include "scene/cohort_gate.h"

namespace coilrun {

void ActivateWithCohort(ABTests flag, SceneObject& object) {
    object.SetActive(false);
    ABTestActions::OnABTestInitialize.Subscribe(&object, [flag, &object](ABTests arrived) {
        if (arrived == flag) object.SetActive(true);
    });
}

}  // namespace coilrun
