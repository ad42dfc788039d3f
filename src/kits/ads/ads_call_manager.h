#pragma once

#include <vector>

#include "engine/host/application.h"
#include "engine/scene/singleton.h"

namespace coilrun {

class AdsCaller;

/// Routes ad requests to the selected back end. With none, nothing is available and a video answers false.
class AdsCallManager : public Component, public Singleton<AdsCallManager> {
public:
    AdsCaller* Caller() const;
    /// Terminates the caller that was selected, then initialises the new one.
    void Select(AdsCaller* value);

    bool BannerAvailable() const;
    bool InterstitialAvailable() const;
    bool RewardedAdAvailable() const;

    void ShowRewardedAd(Callback<bool> onRewardedAdEnd);
    void ShowInterstitial(Callback<bool> callback);
    void ShowBanner(bool visible);
    void DestroyBanner();
    void DestroyInterstitial();

private:
    void Wake() override { ClaimInstance(OnDuplicate::StaySilent); }
    void OnRewardedAdEnd(bool success);

    Callback<bool> onRewardAdEnd;
    Ref<AdsCaller> caller;
};

/// At its start, selects the caller on its own object if `ShouldSelect` says so. The last to select wins.
class AdsCallerSelector : public Component {
public:
    virtual bool ShouldSelect() const { return false; }

private:
    void Start() override;
};

class AdsCallerSelector_Always : public AdsCallerSelector {
public:
    bool ShouldSelect() const override { return true; }
};

class AdsCallerSelector_ByRuntimePlatform : public AdsCallerSelector {
public:
    bool invert = false;
    std::vector<Platform> runtimePlatforms;

    bool ShouldSelect() const override;
};

}  // namespace coilrun
