/*
 * Building blocks for local tests: one that switches a list of other tests, one that changes an
 * activator's selected group, and a toggle for switching a test by hand. They all work through
 * `SetActivateTest` or its hooks, so a member test that is already in the wanted state is left
 * alone.
 */
#include "kits/abtest/ab_tests.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_toggle.h"
#include "kits/activation/activator.h"

namespace coilrun {

void ABTestUnion::ActivateAll(bool active) const {
    for (ABTestBase* test : abTests) {
        if (test) test->SetActivateTest(active);
    }
}

// Reads the group to restore, so the activator must already have its normal selection by now.
void ABTest_SelectActivationIndex::Wake() {
    indexSave = activator->SelectedIndex();
}

void ABTest_SelectActivationIndex::OnTestStart() {
    Log::Info("ABTest_SelectActivationIndex : OnTestStart : index = {}", index);
    activator->SetSelectedIndex(index);
}

void ABTest_SelectActivationIndex::OnTestEnd() {
    Log::Info("ABTest_SelectActivationIndex : OnTestEnd : index = {}", index);
    activator->SetSelectedIndex(indexSave);
}

void ABTest_ToggleActivation::Wake() {
    constexpr std::string_view mark = "XXX";
    const std::string& name = abTest->cohort.cohortName;
    std::string text = labelText;
    // The search resumes behind the inserted name, so a name that itself contains "XXX" isn't
    // expanded again, which would never end.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + name.size())) {
        text.replace(at, mark.size(), name);
    }
    label->SetText(text);

    UIToggle& button = Object().Require<UIToggle>();
    // Set before subscribing, so showing the current state doesn't call back into the test. Later
    // switches change the running test but not the stored cohort.
    button.SetOn(abTest->ActivateTest());
    button.onValueChange.Subscribe(this, [this](bool on) { abTest->SetActivateTest(on); });
}

}  // namespace coilrun
