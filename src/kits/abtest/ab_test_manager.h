#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/application.h"
#include "engine/scene/singleton.h"
#include "kits/abtest/ab_test_base.h"

namespace coilrun {

/// Draws the player's cohort on the device, once per install, and at every wake starts that cohort's test.
/// The tests must wake before it does.
class ABTestManager : public Component, public Singleton<ABTestManager> {
public:
    struct ABTestedPlatforms {
        std::vector<Platform> platforms;
        /// Tests run on every platform but the listed ones.
        bool exclude = false;

        bool CoverRunningPlatform() const;
    };

    static constexpr std::string_view cohortName_keySave = "MixPanelManager_CohortName";
    static constexpr std::string_view isInDefaultCohort_keySave = "MixPanelManager_UseMixPanel";
    static constexpr std::string_view haveChosenIfABTested_keySave =
        "MixPanelManager_HaveChosenIfUseMixPanel";
    static constexpr std::string_view firstTimeAppLaunch_keySave = "MixPanelManager_FirstTimeAppLaunch";

    ABTestedPlatforms abTestedPlatforms;
    /// Uses the debug probabilities and honours a forced cohort.
    bool debug = false;
    /// The default cohort is the control group.
    float debug_defaultCohortProbability = 0.5f;
    float defaultCohortProbability = 0.05f;
    /// One for each cohort; their cohort names must differ.
    std::vector<Ref<ABTestBase>> abTests;

    /// Whether the player is in the control group or a cohort, on a tested platform.
    bool IsABTested() const;
    bool IsInACohort() const { return PlayersTest() != nullptr; }
    /// The player's cohort, or "Control" when there is none.
    std::string ABTestName() const { return IsInACohort() ? CohortName() : "Control"; }
    float InDefaultCohortProbability() const;

    static std::string CohortName();
    static void SetCohortName(std::string_view name);
    static bool IsInDefaultCohort();
    static void SetIsInDefaultCohort(bool value);
    static bool HaveChosenIfABTested();
    static void SetHaveChosenIfABTested(bool value);
    static bool FirstTimeAppLaunched();
    static void SetFirstTimeAppLaunched(bool value);

private:
    void Wake() override;
    void ApplyForcedCohort() const;
    void DrawCohort() const;
    ABTestBase* PlayersTest() const;
};

}  // namespace coilrun
