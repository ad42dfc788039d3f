#pragma once

#include "engine/scene/component.h"

namespace coilrun {

/// The base of every ad back end. It has every kind of ad and shows none.
class AdsCaller : public Component {
public:
    virtual bool BannerAvailable() const { return true; }
    virtual bool InterstitialAvailable() const { return true; }
    virtual bool RewardedAdAvailable() const { return true; }

    virtual void Initialize() {}
    virtual void Terminate() {}
    virtual void ShowBanner(bool /*visible*/) {}
    virtual void DestroyBanner() {}
    virtual void DestroyInterstitial() {}

    /// `onDismissed` is told whether an interstitial was displayed.
    void ShowInterstitial(Callback<bool> onDismissed);
    void ShowRewardedAd(Callback<bool> onEnd);

    /// A back end calls these when its ad is over.
    virtual void NotifyInterstitialDismissed(bool hasInterBeenDisplayed);
    virtual void NotifyRewardAdEnd(bool success);

protected:
    virtual void ShowInterstitial() {}
    virtual void ShowRewardedAd() {}

private:
    Callback<bool> onRewardedAdEnd;
    Callback<bool> onInterstitialDismissed;
};

/// The back end over the publisher SDK.
class UniTamriskAdsCaller : public AdsCaller {
public:
    bool InterstitialAvailable() const override;
    bool RewardedAdAvailable() const override;

    void Initialize() override;
    void Terminate() override;
    void ShowBanner(bool visible) override;
    void DestroyBanner() override;
    void DestroyInterstitial() override;

private:
    void ShowInterstitial() override;
    void ShowRewardedAd() override;
    void OnRewardedVideoEnd(bool success) { NotifyRewardAdEnd(success); }
};

}  // namespace coilrun
