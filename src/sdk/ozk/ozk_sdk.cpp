/*
 * Starts the bridge in a fixed order: the publisher signals, the privacy choices and the
 * parameters go out before the platform bridge is initialised, so they are set by the time the
 * plugin starts. `SetupSdk` installs the log sink before all of this, so lines logged during the
 * start already reach it.
 */
#include "sdk/ozk/ozk_sdk.h"

#include "engine/core/launch_state.h"
#include "sdk/signals/ozk_publisher_signals.h"
#include "sdk/utilities.h"

namespace coilrun {
namespace {

LaunchState<OzkSdkAndroid> platformSdk;

}  // namespace

void OzkSdk::Initialize(OzkSdkInitializationMode initializationMode, bool hasUserConsent,
                        bool isCcpaApplicable, const OzkParameters& extraParameters) {
    OzkPublisherSignals::Initialize(hasUserConsent);
    SetHasUserConsent(hasUserConsent);
    // True only when CCPA applies and consent is missing. Where it does not apply, the answer is
    // false whatever the consent.
    SetDoNotSell(isCcpaApplicable && !hasUserConsent);
    if (PlatformUtils::IsAndroidPlatform()) SetSdkParameter("enable_self_attribution_tracking", "true");
    // Sent after the built-in parameter, so a caller's value for the same key goes out last.
    for (const auto& [key, value] : extraParameters) SetSdkParameter(key, value);
    PlatformSdk().Initialize(initializationMode);
}

std::optional<std::string> OzkSdk::LogSdkDebugInfo() {
    return OzkPublisherSignals::GetLastCollectedSignals();
}

IOzkSdk& OzkSdk::PlatformSdk() {
    return *platformSdk;
}

void OzkSdkCustomLogger::Log(std::string_view tag, std::string_view message, OzkLogger::LogLevel level) {
    if (level != OzkLogger::LogLevel::None) QuorvexLog::LogDebug(QuorvexLog::Module::ADS, tag, message);
}

void OzkSdkInitializer::SetupSdk(OzkSdkInitializationMode mode, bool hasUserConsent, bool isCcpaApplicable,
                                 const OzkParameters& extraParameters) {
    OzkLogger::SetCustomLogger(std::make_shared<OzkSdkCustomLogger>());
    OzkSdk::Initialize(mode, hasUserConsent, isCcpaApplicable, extraParameters);
}

}  // namespace coilrun
