/*
 * Stands in for a mediation by showing cards on `SdkScreens`. `Load` succeeds every time and
 * leaves the cpm at 0, so the impressions report no revenue.
 */
#include "sdk/ads/fake_mediation_adapter.h"

#include "engine/core/math.h"
#include "sdk/analytics/analytics_storage.h"
#include "sdk/sdk_screens.h"

namespace coilrun {

std::optional<AdFill> FakeMediationAdapter::Load(FullScreenFormat format) {
    return AdFill{.network = "Placeholder",
                  .creative = format == FullScreenFormat::RewardedVideo ? "video-card" : "card"};
}

// A video card can be closed from the start, but pays only from `rewardSeconds` on: closed after
// 2.9 seconds it reports false, after 3 true. An interstitial never reports a reward.
void FakeMediationAdapter::Show(FullScreenFormat format, AdListener listener) {
    const bool rewarded = format == FullScreenFormat::RewardedVideo;
    SdkScreens::Instance()->ShowAd({
        .closableAfter = rewarded ? 0 : interstitialSeconds,
        .rewardAfter = rewarded ? std::optional(rewardSeconds) : std::nullopt,
        .number = SaturatingAdd(AnalyticsStorageHelper::GetShowInterstitialCount(),
                                AnalyticsStorageHelper::GetShowRewardedVideoCount()),
        .onClick = listener.onClick,
        .onClosed = [rewarded, onClosed = listener.onClosed](
                        float seconds) { onClosed(seconds, rewarded && seconds >= rewardSeconds); },
    });
}

void FakeMediationAdapter::SetBannerVisible(bool visible) {
    // With no screens, the call does nothing.
    if (SdkScreens* screens = SdkScreens::Instance()) screens->SetBannerVisible(visible);
}

}  // namespace coilrun
