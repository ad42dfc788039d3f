#pragma once

#include "sdk/ads/mediation_adapter.h"

namespace coilrun {

/// Serves placeholder cards on the SDK's own screens. They earn nothing, and there is always one more.
class FakeMediationAdapter final : public IMediationAdapter {
public:
    /// How long a rewarded card must stay up to pay.
    static constexpr float rewardSeconds = 3;
    /// How long an interstitial stays up before it can be closed.
    static constexpr float interstitialSeconds = 1;

    std::optional<AdFill> Load(FullScreenFormat format) override;
    void Show(FullScreenFormat format, AdListener listener) override;
    void SetBannerVisible(bool visible) override;
};

}  // namespace coilrun
