#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/mediation_adapter.h"
#include "sdk/remote/record.h"

namespace coilrun {

struct AdMobSettings {
    struct Keys {
        std::string appId;
        std::string banner;
        std::string interstitial;
        std::string rewardedVideo;

        void VisitFields(FieldVisitor& visit);
    };

    Keys android;
    Keys ios;
    std::vector<std::string> testDevices;

    static AdMobSettings Parse(std::string_view text);
    /// Those of the running platform.
    const Keys& GetKeys() const;
};

/// The remote record that sizes the adapter's buffers.
struct AdMobConfig {
    static constexpr int DefaultBufferSize = 3;

    int interstitialBufferSize = DefaultBufferSize;
    int rewardedVideoBufferSize = DefaultBufferSize;

    void VisitFields(FieldVisitor& visit) {
        visit("interstitialBufferSize", interstitialBufferSize);
        visit("rewardedVideoBufferSize", rewardedVideoBufferSize);
    }
};

/// The adapter of a mediation that needs the network. The game never goes online, so it has no ads to show.
class AdMobMediationAdapter final : public IMediationAdapter {
public:
    struct SubAdapter {
        std::string adUnit;
        /// How many ads it may hold loaded.
        int bufferSize = 1;
    };

    AdMobMediationAdapter(const AdMobSettings& settings, const AdMobConfig& remoteConfig);

    std::optional<AdFill> Load(FullScreenFormat) override { return std::nullopt; }
    void Show(FullScreenFormat, AdListener listener) override { listener.onClosed(0, false); }
    void SetBannerVisible(bool) override {}

    const SubAdapter banner;
    const SubAdapter interstitial;
    const SubAdapter rewardedVideo;
    /// The request configuration.
    const std::vector<std::string> testDeviceIds;
};

}  // namespace coilrun
