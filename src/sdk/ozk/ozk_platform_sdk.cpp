#include "sdk/ozk/ozk_platform_sdk.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "sdk/ozk/ozk_event_executor.h"
#include "sdk/ozk/ozk_logger.h"
#include "sdk/ozk/ozk_preferences.h"
#include "sdk/ozk/ozk_sdk_callbacks.h"
#include "sdk/plugins/stand_in_ozk_plugin.h"

namespace coilrun {
namespace {

LaunchState<OzkSdkAndroid::PluginFactory> pluginFactory;

}  // namespace

void OzkSdkBase::Initialize(OzkSdkInitializationMode initializationMode) {
    // The flag is set before the work, so the first call uses up the one start whatever its mode:
    // `Standalone` after `WithMediation` starts nothing.
    if (std::exchange(isInitialized, true)) return;
    try {
        ApplyPreferences();
        if (initializationMode != OzkSdkInitializationMode::Standalone) return;
        // Comes before the plugin's start, so that an executor is there to drain the events that
        // the start brings.
        OzkEventExecutor::InitializeIfNeeded();
        InitializeSdk();
    } catch (...) {
        OzkLogger::LogError(fmt::format("OzkSdkInitializer initialization failed: {}", CaughtFailureText()));
    }
}

void OzkSdkBase::HandleEventBackgroundCallback(const std::string& propsStr) {
    try {
        OzkSdkCallbacks::ForwardEvent(propsStr);
    } catch (...) {
        OzkLogger::LogError(fmt::format("Publisher callback execution failed: {}", CaughtFailureText()));
    }
}

void OzkSdkBase::ApplyPreferences() {
    SetTestAdsEnabled(OzkPreferences::IsTestAdsEnabled());
    SetDebugModeEnabled(OzkPreferences::IsDebugModeEnabled());
}

void OzkSdkAndroid::SetPluginFactory(PluginFactory factory) {
    *pluginFactory = std::move(factory);
}

OzkSdkAndroid::OzkSdkAndroid() {
    try {
        plugin = *pluginFactory ? (*pluginFactory)() : std::make_unique<StandInOzkPlugin>();
    } catch (...) {
        OzkLogger::LogError(CaughtFailureText());
    }
}

void OzkSdkAndroid::SetDebugModeEnabled(bool enabled) {
    Call(&OzkPlugin::setVerboseLogging, enabled);
    if (enabled) SetSdkParameter("diagnostic_sampling_percentage", "100");
}

std::optional<std::string> OzkSdkAndroid::LogSdkDebugInfo() {
    if (!plugin) return std::nullopt;
    return plugin->logSdkDebugInfo();
}

}  // namespace coilrun
