#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "kits/ads/ads_call_manager.h"
#include "kits/ads/ads_caller.h"
#include "kits/ads/ads_manager.h"
#include "kits/ads/in_game_ads_caller.h"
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

/// Adds the in-run ad break to the main scene, with a bare overlay.
inline InGameAdsCaller& AddAdBreak() {
    SceneObject& screen = Scene::Main().Create("Ad break");
    screen.Add<CanvasGroup>();
    auto& adBreak = Scene::Main().Create("Ad break caller").Add<InGameAdsCaller>();
    adBreak.screen = screen;
    adBreak.adIcon = screen.AddChild("Icon");
    adBreak.timerText = screen.AddChild("Timer").Add<Label>();
    adBreak.titleText = screen.AddChild("Title").Add<Label>();
    return adBreak;
}

}  // namespace coilrun
