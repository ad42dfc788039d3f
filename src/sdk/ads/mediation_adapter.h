#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace coilrun {

enum class FullScreenFormat { Interstitial, RewardedVideo };

/// An ad that a network has ready to show.
struct AdFill {
    std::string network;
    std::string creative;
    /// What a thousand impressions earn.
    double cpm = 0;
};

struct AdListener {
    Callback<> onClick;
    /// Called once, with the seconds on screen and whether a reward was earned.
    Callback<float, bool> onClosed;
};

/// Serves the ads of one mediation.
class IMediationAdapter {
public:
    virtual ~IMediationAdapter() = default;

    /// Nothing when no network has an ad.
    virtual std::optional<AdFill> Load(FullScreenFormat format) = 0;
    /// Shows the ad that `Load` last gave for that format.
    virtual void Show(FullScreenFormat format, AdListener listener) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
};

}  // namespace coilrun
