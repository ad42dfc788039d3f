/*
 * The switch shared by all local tests, and the cohort settings that the test manager reads when
 * it assigns a player. `SetActivateTest` turns a change of the flag into one call of `StartTest`
 * or `EndTest`, which log and then run the subclass's hook.
 */
#include "kits/abtest/ab_test_base.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace coilrun {

float Cohort::GetInCohortProbability(bool debug) const {
    const float probability = debug ? debug_inCohortProbability : inCohortProbability;
    Log::Info("MixPanelManager : Cohort : {} : inCohortProbability = {}", cohortName, probability);
    return probability;
}

bool Cohort::IsCohortSelectionForced() const {
    Log::Info("Cohort : IsCohortSelectionForced = {}", FlagText(editor_forceCohortSelection));
    return editor_forceCohortSelection;
}

void ABTestBase::SetActivateTest(bool value) {
    // Setting the same value again does nothing, so a test isn't started twice and doesn't save
    // its own trial value as the original.
    if (std::exchange(activateTest, value) == value) return;
    if (value) {
        StartTest();
    } else {
        EndTest();
    }
}

// Runs the hook without touching the `activateTest` flag; go through `SetActivateTest` to keep the
// two in step.
void ABTestBase::StartTest() {
    Log::Info("ABTestBase : StartTest | cohortName = {} | objectName : {}", cohort.cohortName,
              Object().Name());
    OnTestStart();
}

void ABTestBase::EndTest() {
    Log::Info("ABTestBase : TestEnd | cohortName = {} | objectName : {}", cohort.cohortName, Object().Name());
    OnTestEnd();
}

}  // namespace coilrun
