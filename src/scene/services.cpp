#include "scene/services.h"

#include "kits/ads/ads_call_manager.h"
#include "kits/ads/ads_caller.h"
#include "kits/ads/ads_manager.h"
#include "scene/stage.h"

namespace coilrun {

void BuildServices(const Stage& stage) {
    SceneObject& ads = stage.System("Ads");
    ads.Add<AdsCallManager>();
    ads.Add<UniTamriskAdsCaller>();
    ads.Add<AdsCallerSelector_Always>();
    ads.Add<UniAds::AdsManager>();
}

}  // namespace coilrun
