/*
 * Passes the game's requests to two ad slots and a banner, which all draw on one adapter. `Start`
 * chooses the adapter and `ConnectSlots` hands it out, or hands the slots null while ads are off,
 * which empties them. A request that can't be met is answered with false at once, and otherwise
 * the slot answers when the ad closes.
 */
#include "sdk/ads/ads_manager.h"

#include <memory>
#include <vector>

#include "engine/core/launch_state.h"
#include "engine/host/application.h"
#include "sdk/ads/ad_slot.h"
#include "sdk/ads/fake_mediation_adapter.h"
#include "sdk/mediation/mediation_settings.h"
#include "sdk/remote/remote_records.h"

namespace coilrun::Quorvex {
namespace {

struct Ads : Entity {
    Ads() { rewardedVideo.onLoadedChanged.Subscribe(this, &Ads::AnnounceVideo); }

    void AnnounceVideo(bool available) const {
        // Goes through a copy, because a watcher may subscribe another while it is called, and
        // that changes the list.
        for (const Callback<bool>& watcher : std::vector(videoWatchers)) watcher(available);
        if (!available) AdsManager::OnRewardedVideoNotAvailableEvent.Raise();
    }

    void ConnectSlots() {
        IMediationAdapter* source = enabled ? adapter.get() : nullptr;
        interstitial.SetSource(source);
        rewardedVideo.SetSource(source);
        RefreshBanner();
    }

    void RefreshBanner() const {
        // The wish is kept apart from the switch, so a banner wanted while ads are off appears
        // once they are on again.
        if (adapter) adapter->SetBannerVisible(enabled && bannerWanted);
    }

    // The slots hold plain pointers to the adapter. Declared before them, it is destroyed after
    // them.
    std::unique_ptr<IMediationAdapter> adapter;
    AdSlot interstitial{FullScreenFormat::Interstitial};
    AdSlot rewardedVideo{FullScreenFormat::RewardedVideo};
    std::vector<Callback<bool>> videoWatchers;
    bool enabled = true;
    bool bannerWanted = false;
};

LaunchState<Ads> ads;

std::unique_ptr<IMediationAdapter> CreateAdapter(bool fakeAds) {
    if (fakeAds) return std::make_unique<FakeMediationAdapter>();
    const MediationSettings* settings = MediationSettings::Instance();
    // Without settings there is no adapter, and the slots then stay empty.
    return settings ? settings->CreateMediationAdapter(RemoteRecords::Find<MediationConfig>()) : nullptr;
}

}  // namespace

bool AdsManager::IsInterstitialLoaded() {
    return ads->interstitial.IsLoaded();
}

bool AdsManager::IsInterstitialReadyToShow() {
    return ads->adapter && !Application::IsSuspended();
}

bool AdsManager::IsRewardedVideoAvailable() {
    return ads->rewardedVideo.IsLoaded();
}

void AdsManager::Start(bool fakeAds) {
    ads->adapter = CreateAdapter(fakeAds);
    // Must follow the assignment, which destroys any earlier adapter that the slots still point
    // to.
    ads->ConnectSlots();
}

void AdsManager::SetAdsEnabled(bool enabled) {
    ads->enabled = enabled;
    ads->ConnectSlots();
}

void AdsManager::ShowInterstitial(Callback<bool> onComplete, std::string placement) {
    if (!IsInterstitialLoaded() || !IsInterstitialReadyToShow()) return onComplete(false);
    ads->interstitial.Show(std::move(placement), std::move(onComplete));
}

void AdsManager::ShowRewardedVideo(Callback<bool> onComplete, std::string placement) {
    if (!IsRewardedVideoAvailable()) {
        OnRewardedVideoNotAvailableEvent.Raise();
        OnRewardedVideoRefusedEvent.Raise();
    }
    // Asked again, since the listeners just called may have changed the answer. A loaded video
    // refused only because the application is suspended raises neither event.
    if (!IsRewardedVideoAvailable() || Application::IsSuspended()) return onComplete(false);
    ads->rewardedVideo.Show(std::move(placement), std::move(onComplete));
}

void AdsManager::SubscribeOnRewardedVideoLoaded(Callback<bool> callback) {
    // Clears out callbacks that test false, so the list doesn't keep them for good. The new
    // watcher then hears the present state at once, without waiting for a change.
    std::erase_if(ads->videoWatchers, [](const Callback<bool>& watcher) { return !watcher; });
    ads->videoWatchers.push_back(callback);
    callback(IsRewardedVideoAvailable());
}

void AdsManager::SetBannerWanted(bool wanted) {
    ads->bannerWanted = wanted;
    ads->RefreshBanner();
}

}  // namespace coilrun::Quorvex
