#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/plugins/ozk_plugin.h"

namespace coilrun {

/// Only `Standalone` starts the plugin and the event queue.
enum class OzkSdkInitializationMode { WithMediation, Standalone };

/// The bridge to the ad network on one platform.
class IOzkSdk {
public:
    virtual ~IOzkSdk() = default;

    virtual void Initialize(OzkSdkInitializationMode initializationMode) = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetDebugModeEnabled(bool enabled) = 0;
    virtual void SetSdkParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignal(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignals(const std::string& json) = 0;
    virtual void SetTestAdsEnabled(bool enabled) = 0;
    virtual std::optional<std::string> LogSdkDebugInfo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;
};

/// The start that all platforms share. It is made once, and not tried again after a failure.
class OzkSdkBase : public IOzkSdk {
public:
    void Initialize(OzkSdkInitializationMode initializationMode) override;

    /// Runs on the plugin's thread, and never lets a failure reach the plugin.
    static void HandleEventBackgroundCallback(const std::string& propsStr);

protected:
    virtual void InitializeSdk() = 0;

private:
    void ApplyPreferences();

    bool isInitialized = false;
};

/// Each operation calls one method of the plugin. Without a plugin it does nothing, and answers false or
/// nothing.
class OzkSdkAndroid final : public OzkSdkBase {
public:
    using PluginFactory = std::function<std::unique_ptr<OzkPlugin>()>;

    /// Takes the place of the stand-in plugin for this launch. Call it before the bridge is first used.
    static void SetPluginFactory(PluginFactory factory);

    OzkSdkAndroid();

    bool IsInitialized() override { return Call(&OzkPlugin::isInitialized); }
    void SetHasUserConsent(bool hasUserConsent) override {
        Call(&OzkPlugin::setHasUserConsent, hasUserConsent);
    }
    void SetDoNotSell(bool doNotSell) override { Call(&OzkPlugin::setDoNotSell, doNotSell); }
    void SetDebugModeEnabled(bool enabled) override;
    void SetSdkParameter(const std::string& key, const std::string& value) override {
        Call(&OzkPlugin::setSdkParameter, key, value);
    }
    void SetPublisherSignal(const std::string& key, const std::string& value) override {
        Call(&OzkPlugin::setPublisherSignal, key, value);
    }
    void SetPublisherSignals(const std::string& json) override {
        Call(&OzkPlugin::setPublisherSignals, json);
    }
    void SetTestAdsEnabled(bool enabled) override { Call(&OzkPlugin::setTestMode, enabled); }
    std::optional<std::string> LogSdkDebugInfo() override;
    void LoadInterstitial() override { Call(&OzkPlugin::loadInterstitial); }
    bool IsInterstitialReady() override { return Call(&OzkPlugin::isInterstitialReady); }
    void ShowInterstitial() override { Call(&OzkPlugin::showInterstitial); }
    void LoadRewardedAd() override { Call(&OzkPlugin::loadRewardedAd); }
    bool IsRewardedAdReady() override { return Call(&OzkPlugin::isRewardedAdReady); }
    void ShowRewardedAd() override { Call(&OzkPlugin::showRewardedAd); }

private:
    void InitializeSdk() override { Call(&OzkPlugin::initialize, &HandleEventBackgroundCallback); }

    template <class Result, class... Parameters, class... Args>
    Result Call(Result (OzkPlugin::*method)(Parameters...), const Args&... args) {
        return plugin ? std::invoke(method, plugin, args...) : Result();
    }

    std::unique_ptr<OzkPlugin> plugin;
};

}  // namespace coilrun
