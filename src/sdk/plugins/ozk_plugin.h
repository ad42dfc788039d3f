#pragma once

#include <functional>
#include <string>

namespace coilrun {

/// Takes one JSON object for each event, on the plugin's own thread.
using OzkPluginCallback = std::function<void(const std::string& propsStr)>;

/// The publisher's ad-network plugin, with the names it gives its methods. They may be called from any
/// thread.
class OzkPlugin {
public:
    virtual ~OzkPlugin() = default;

    virtual void initialize(OzkPluginCallback onEvent) = 0;
    virtual bool isInitialized() = 0;
    virtual void setHasUserConsent(bool hasUserConsent) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void setPublisherSignal(const std::string& key, const std::string& value) = 0;
    virtual void setPublisherSignals(const std::string& json) = 0;
    virtual void setVerboseLogging(bool enabled) = 0;
    virtual void setSdkParameter(const std::string& key, const std::string& value) = 0;
    virtual void setTestMode(bool enabled) = 0;
    virtual std::string logSdkDebugInfo() = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void showInterstitial() = 0;
    virtual void loadRewardedAd() = 0;
    virtual bool isRewardedAdReady() = 0;
    virtual void showRewardedAd() = 0;
};

}  // namespace coilrun
