/*
 * Assigns the player to the control group, to one test's cohort or to neither, stores the result
 * in the preferences and starts the matching test. On a tested platform, `Wake` first applies a
 * forced cohort if in debug, then draws if no choice is stored, then looks up the test by the
 * stored name. Later launches repeat only the lookup, unless a cohort is forced.
 */
#include "kits/abtest/ab_test_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/storage/preferences.h"

namespace coilrun {

bool ABTestManager::ABTestedPlatforms::CoverRunningPlatform() const {
    // `exclude` flips the result of the list lookup. An empty list therefore covers no platform
    // when `exclude` is false and every platform when it is true.
    return (std::ranges::count(platforms, Application::RunningPlatform()) > 0) != exclude;
}

bool ABTestManager::IsABTested() const {
    return abTestedPlatforms.CoverRunningPlatform() && (IsInDefaultCohort() || IsInACohort());
}

float ABTestManager::InDefaultCohortProbability() const {
    const float probability = debug ? debug_defaultCohortProbability : defaultCohortProbability;
    Log::Info("ABTestManager : InDefaultCohortProbability = {}", probability);
    return probability;
}

std::string ABTestManager::CohortName() {
    return Preferences::GetString(cohortName_keySave);
}

void ABTestManager::SetCohortName(std::string_view name) {
    Log::Info("ABTestManager : CohortName = {}", name);
    Preferences::SetString(cohortName_keySave, name);
}

bool ABTestManager::IsInDefaultCohort() {
    return Preferences::GetInt(isInDefaultCohort_keySave) == 1;
}

void ABTestManager::SetIsInDefaultCohort(bool value) {
    Log::Info("ABTestManager : IsInDefaultCohort = {}", FlagText(value));
    Preferences::SetInt(isInDefaultCohort_keySave, value ? 1 : 0);
}

bool ABTestManager::HaveChosenIfABTested() {
    return Preferences::GetInt(haveChosenIfABTested_keySave) == 1;
}

void ABTestManager::SetHaveChosenIfABTested(bool value) {
    Preferences::SetInt(haveChosenIfABTested_keySave, value ? 1 : 0);
}

bool ABTestManager::FirstTimeAppLaunched() {
    // The default of 1 makes an install with nothing stored count as a first launch.
    return Preferences::GetInt(firstTimeAppLaunch_keySave, 1) == 1;
}

void ABTestManager::SetFirstTimeAppLaunched(bool value) {
    Preferences::SetInt(firstTimeAppLaunch_keySave, value ? 1 : 0);
}

void ABTestManager::Wake() {
    if (!ClaimInstance()) return;
    Log::Info("ABTestManager : Awake");
    // Leaves before anything is drawn or stored, so the choice stays open on a platform that isn't
    // tested.
    if (!abTestedPlatforms.CoverRunningPlatform()) return;

    Log::Info("ABTestManager : Debug : {}", FlagText(debug));
    // Must come before the draw: a forced cohort marks the choice as made, which skips
    // `DrawCohort`. It also replaces a cohort stored earlier.
    if (debug) ApplyForcedCohort();
    if (!HaveChosenIfABTested()) DrawCohort();
    if (ABTestBase* test = PlayersTest()) test->SetActivateTest(true);
}

void ABTestManager::ApplyForcedCohort() const {
    for (const ABTestBase* test : abTests) {
        if (!test->cohort.IsCohortSelectionForced()) continue;
        SetCohortName(test->cohort.cohortName);
        SetHaveChosenIfABTested(true);
        // The first forced test in the list wins.
        return;
    }
}

// Lays the probabilities end to end and picks the stretch that the draw falls in. With 0.05 for
// control and 0.05 for each of two tests, 0.03 is control, 0.08 the first test, 0.12 the second,
// and 0.5 belongs to no group.
void ABTestManager::DrawCohort() const {
    const float draw = Random::Play().Value();
    Log::Info("ABTestManager : Select Cohort : {}", draw);
    // Stored whatever the outcome, so a player who lands in no group isn't drawn again. Changed
    // probabilities or added tests therefore reach only players who haven't been drawn yet.
    SetHaveChosenIfABTested(true);

    float threshold = InDefaultCohortProbability();
    SetIsInDefaultCohort(draw <= threshold);
    if (draw <= threshold) return;
    for (const ABTestBase* test : abTests) {
        threshold += test->cohort.GetInCohortProbability(debug);
        if (draw <= threshold) return SetCohortName(test->cohort.cohortName);
    }
}

// The stored name is the only link to a test. If a cohort is renamed or its test removed, its
// players match nothing, and they aren't drawn again.
ABTestBase* ABTestManager::PlayersTest() const {
    const std::string name = CohortName();
    // Keeps a test whose cohort name was left blank from matching an empty stored name.
    if (name.empty()) return nullptr;
    for (ABTestBase* test : abTests) {
        if (test && test->cohort.cohortName == name) return test;
    }
    return nullptr;
}

}  // namespace coilrun
