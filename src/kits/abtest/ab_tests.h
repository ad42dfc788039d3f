#pragma once

#include <string>
#include <vector>

#include "kits/abtest/ab_test_base.h"

namespace coilrun {

class Activator;
class Label;

/// Runs several tests as one, in list order.
class ABTestUnion : public ABTestBase {
public:
    std::vector<Ref<ABTestBase>> abTests;

private:
    void OnTestStart() override { ActivateAll(true); }
    void OnTestEnd() override { ActivateAll(false); }
    void ActivateAll(bool active) const;
};

/// Selects another group of an activator while it runs.
class ABTest_SelectActivationIndex : public ABTestBase {
public:
    Ref<Activator> activator;
    int index = 0;

private:
    void Wake() override;
    void OnTestStart() override;
    void OnTestEnd() override;

    int indexSave = 0;
};

/// Lets a tester switch a test with the toggle on this object.
class ABTest_ToggleActivation : public Component {
public:
    Ref<ABTestBase> abTest;
    Ref<Label> label;
    /// "XXX" stands for the test's cohort name.
    std::string labelText = "Enable XXX";

private:
    void Wake() override;
};

}  // namespace coilrun
