#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/ozk/ozk_logger.h"
#include "sdk/ozk/ozk_platform_sdk.h"

namespace coilrun {

struct OzkVersion {
    static constexpr std::string_view Version = "1.1.0";
    /// The plugin that the bridge is built for.
    static constexpr std::string_view AndroidVersion = "4.25.2.1";
};

/// In the order they are sent.
using OzkParameters = std::vector<std::pair<std::string, std::string>>;

/// The face of the bridge to the publisher's own ad network. Its first use must be on the main thread.
class OzkSdk {
public:
    static constexpr std::string_view PluginVersion = OzkVersion::Version;

    /// A second call sends the privacy choices and the parameters again, and starts nothing.
    static void Initialize(OzkSdkInitializationMode initializationMode, bool hasUserConsent,
                           bool isCcpaApplicable, const OzkParameters& extraParameters = {});
    static bool IsSdkInitialized() { return PlatformSdk().IsInitialized(); }

    static void SetHasUserConsent(bool hasUserConsent) { PlatformSdk().SetHasUserConsent(hasUserConsent); }
    static void SetDoNotSell(bool doNotSell) { PlatformSdk().SetDoNotSell(doNotSell); }
    static void SetTestAdsEnabled(bool enabled) { PlatformSdk().SetTestAdsEnabled(enabled); }
    static void SetDebugModeEnabled(bool enabled) { PlatformSdk().SetDebugModeEnabled(enabled); }
    static void SetSdkParameter(const std::string& key, const std::string& value) {
        PlatformSdk().SetSdkParameter(key, value);
    }
    static void SetPublisherSignal(const std::string& key, const std::string& value) {
        PlatformSdk().SetPublisherSignal(key, value);
    }
    static void SetPublisherSignals(const std::string& json) { PlatformSdk().SetPublisherSignals(json); }
    static void SetExtraParameter(const std::string& key, const std::string& value) {
        SetSdkParameter(key, value);
    }
    static void SetExtraParameters(const std::string& json) { SetPublisherSignals(json); }

    /// The plugin's own debug text.
    static std::optional<std::string> LogSdkStateSnapshot() { return PlatformSdk().LogSdkDebugInfo(); }
    /// The last publisher signals sent.
    static std::optional<std::string> LogSdkDebugInfo();

    static void LoadInterstitial() { PlatformSdk().LoadInterstitial(); }
    static bool IsInterstitialReady() { return PlatformSdk().IsInterstitialReady(); }
    static void ShowInterstitial() { PlatformSdk().ShowInterstitial(); }
    static void LoadRewardedAd() { PlatformSdk().LoadRewardedAd(); }
    static bool IsRewardedAdReady() { return PlatformSdk().IsRewardedAdReady(); }
    static void ShowRewardedAd() { PlatformSdk().ShowRewardedAd(); }

private:
    static IOzkSdk& PlatformSdk();
};

/// Turns the bridge's lines into debug lines of the SDK.
class OzkSdkCustomLogger final : public OzkLogger::ICustomLogger {
public:
    void Log(std::string_view tag, std::string_view message, OzkLogger::LogLevel level) override;
};

struct OzkSdkInitializer {
    /// How the SDK starts the bridge: with its own log sink in place.
    static void SetupSdk(OzkSdkInitializationMode mode, bool hasUserConsent, bool isCcpaApplicable,
                         const OzkParameters& extraParameters = {});
};

}  // namespace coilrun
