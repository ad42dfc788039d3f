#include "scene/services.h"

#include "engine/scene/scene.h"
#include "kits/abtest/ab_test_manager.h"
#include "kits/ads/ads_call_manager.h"
#include "kits/ads/ads_caller.h"
#include "kits/ads/ads_manager.h"
#include "kits/remote/cohorts.h"
#include "kits/sdk_glue/sdk_glue.h"
#include "scene/stage.h"

namespace coilrun {

void BuildServices(const Stage& stage) {
    SceneObject& ads = stage.System("Ads");
    ads.Add<AdsCallManager>();
    ads.Add<UniTamriskAdsCaller>();
    ads.Add<AdsCallerSelector_Always>();
    // After the selector, so that the banner it asks for at its start has a caller to go to.
    ads.Add<UniAds::AdsManager>();
    ads.Add<MobvistaManager>();

    SceneObject& cohorts = stage.System("Cohorts");
    cohorts.Add<SDKManager>();
    cohorts.Add<ABTestConfigPuller>();
}

void BuildLocalTests(const Stage& stage) {
    auto& manager = stage.System("Local A/B tests").Add<ABTestManager>();
    manager.abTestedPlatforms.platforms = {Platform::Android, Platform::Ios};
    for (ABTestBase* test : stage.scene.FindAll<ABTestBase>(true)) {
        // A test without a cohort of its own is part of a union.
        if (test->cohort.cohortName.empty()) continue;
        test->cohort.inCohortProbability = 0;
        manager.abTests.emplace_back(test);
    }
}

}  // namespace coilrun
