#pragma once

#include "kits/ads/ads_call_manager.h"
#include "kits/ads/ads_caller.h"
#include "kits/ads/ads_manager.h"
#include "support/sdk_test.h"

namespace coilrun {

/// Adds the game's ad service over the SDK to the main scene. It can serve from its first frame on.
inline UniAds::AdsManager& AddAdService() {
    SceneObject& ads = Scene::Main().Create("Ads");
    ads.Add<AdsCallManager>();
    ads.Add<UniTamriskAdsCaller>();
    ads.Add<AdsCallerSelector_Always>();
    return ads.Add<UniAds::AdsManager>();
}

}  // namespace coilrun
