#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/ads/mediation_adapter.h"
#include "sdk/analytics/analytics_info.h"

namespace coilrun {

/// Holds the next ad of one full-screen format, and announces each step of its life to `AnalyticsManager`.
class AdSlot : public Entity {
public:
    /// Raised with true when an ad arrives, and with false when it is shown or dropped.
    Event<bool> onLoadedChanged;

    explicit AdSlot(FullScreenFormat format) : format(format) {}

    bool IsLoaded() const { return loaded.has_value(); }

    /// Loads from the adapter, now and after every ad. With none, the loaded ad is dropped.
    void SetSource(IMediationAdapter* value);
    /// Covers the game with the loaded ad. The answer is whether a video was rewarded; true for an
    /// interstitial.
    void Show(std::string placement, Callback<bool> onComplete);

private:
    struct Ad {
        AdAnalyticsInfo info;
        double cpm = 0;
    };

    bool IsVideo() const { return format == FullScreenFormat::RewardedVideo; }
    void Load();
    void SetLoaded(std::optional<Ad> ad);
    void AnnounceShown(const Ad& ad) const;
    void AnnounceClosed(const Ad& ad, const std::string& placement, float seconds, bool rewarded) const;

    FullScreenFormat format;
    IMediationAdapter* source = nullptr;
    std::optional<Ad> loaded;
};

}  // namespace coilrun
