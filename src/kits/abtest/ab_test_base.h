#pragma once

#include <string>

#include "engine/scene/component.h"

namespace coilrun {

/// The players that one local test applies to.
struct Cohort {
    std::string cohortName;
    float inCohortProbability = 0.05f;
    float debug_inCohortProbability = 0.5f;
    /// Honoured only while the manager is in debug.
    bool editor_forceCohortSelection = false;

    float GetInCohortProbability(bool debug) const;
    bool IsCohortSelectionForced() const;
};

/// The base of every local A/B test: it switches some tuning on at its start, and back at its end.
class ABTestBase : public Component {
public:
    Cohort cohort;

    bool ActivateTest() const { return activateTest; }
    /// A change starts or ends the test.
    void SetActivateTest(bool value);

    void StartTest();
    void EndTest();

protected:
    virtual void OnTestStart() {}
    virtual void OnTestEnd() {}

private:
    bool activateTest = false;
};

}  // namespace coilrun
