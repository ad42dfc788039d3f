#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/entity.h"
#include "sdk/plugins/ozk_plugin.h"

namespace coilrun {

/// Stands in for the plugin without a network. It keeps its settings for the debug text, and once initialised
/// reports the life of ads that nobody sees, from a thread of its own. Make it on the main thread.
class StandInOzkPlugin : public OzkPlugin, public Entity {
public:
    StandInOzkPlugin();
    ~StandInOzkPlugin() override { StopThread(); }

    /// Has the plugin's thread hand a text to the callback, after those before it.
    void Emit(std::string propsStr);

    void initialize(OzkPluginCallback onEvent) override;
    bool isInitialized() override { return initialized; }
    void setHasUserConsent(bool hasUserConsent) override { Keep("consent", hasUserConsent); }
    void setDoNotSell(bool doNotSell) override { Keep("do not sell", doNotSell); }
    void setPublisherSignal(const std::string& key, const std::string& value) override {
        Keep("signal " + key, value);
    }
    void setPublisherSignals(const std::string& json) override { Keep("signals", json); }
    void setVerboseLogging(bool enabled) override { Keep("verbose", enabled); }
    void setSdkParameter(const std::string& key, const std::string& value) override { Keep(key, value); }
    void setTestMode(bool enabled) override { Keep("test mode", enabled); }
    std::string logSdkDebugInfo() override;
    void loadInterstitial() override { Load(interstitial); }
    bool isInterstitialReady() override { return interstitial.ready; }
    void showInterstitial() override { Show(interstitial); }
    void loadRewardedAd() override { Load(rewarded); }
    bool isRewardedAdReady() override { return rewarded.ready; }
    void showRewardedAd() override { Show(rewarded); }

private:
    struct Format {
        std::string_view name;
        std::atomic<bool> ready = false;
    };

    void Keep(const std::string& setting, const std::string& value);
    void Keep(const std::string& setting, bool value);
    void Load(Format& format);
    void Show(Format& format);
    void EmitAdEvent(const Format& format, std::string_view step);
    void Deliver(const OzkPluginCallback& onEvent);
    void StopThread();

    Format interstitial{"Interstitial"};
    Format rewarded{"RewardedAd"};
    std::atomic<bool> initialized = false;

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::map<std::string, std::string> settings;
    std::vector<std::string> outbox;
    bool stopping = false;
    std::thread thread;
};

}  // namespace coilrun
