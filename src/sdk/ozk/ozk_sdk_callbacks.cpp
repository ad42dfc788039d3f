#include "sdk/ozk/ozk_sdk_callbacks.h"

#include <type_traits>

#include "engine/core/log.h"
#include "sdk/ozk/ozk_event_executor.h"
#include "sdk/ozk/ozk_logger.h"
#include "sdk/ozk/ozk_sdk_utils.h"

namespace coilrun {
namespace {

enum class RunOn { MainThread, PluginThread };

template <class Handlers>
bool CanInvokeEvent(const Handlers& handlers) {
    if (handlers.size() > 5) {
        OzkLogger::LogWarning(fmt::format("Event {} has too many subscribers (>5)", handlers.back().name));
    }
    return !handlers.empty();
}

void LogInvocation(std::string_view eventName, bool flag, const OzkAdInfo& ad) {
    OzkLogger::LogDebug(
        fmt::format("Invoking event: {0}. Params: {1}, {2}", eventName, FlagText(flag), ad.ToString()));
}

template <class... Args>
void InvokeEvent(OzkEvent<Args...>& event, std::string_view eventName, RunOn thread,
                 const std::decay_t<Args>&... params) {
    auto handlers = event.Snapshot();
    if (!CanInvokeEvent(*handlers)) return;
    if constexpr (sizeof...(Args) == 2) LogInvocation(eventName, params...);

    auto dispatch = [handlers = std::move(handlers), params...] {
        for (const auto& handler : *handlers) handler.call(params...);
    };
    if (thread == RunOn::MainThread) return OzkEventExecutor::ExecuteOnMainThread(std::move(dispatch));
    try {
        dispatch();
    } catch (const std::exception& error) {
        OzkLogger::LogError(fmt::format("Error in event: {0}, {1}", eventName, error.what()));
    }
}

OzkAdInfo ReadAdInfo(const OzkProps& props) {
    return {.Name = OzkSdkUtils::GetStringFromDictionary(props, "name", ""),
            .Id = OzkSdkUtils::GetStringFromDictionary(props, "id", ""),
            .AdFormat = OzkSdkUtils::GetStringFromDictionary(props, "adFormat", ""),
            .Revenue = OzkSdkUtils::GetDoubleFromDictionary(props, "revenue", 0),
            .CreativeId = OzkSdkUtils::GetStringFromDictionary(props, "creativeId", "")};
}

OzkErrorInfo ReadErrorInfo(const OzkProps& props) {
    return {.Code = OzkSdkUtils::GetIntFromDictionary(props, "errorCode", -1),
            .Message = OzkSdkUtils::GetStringFromDictionary(props, "errorMessage", "")};
}

/// Answers whether the name is one of the format's events, which all begin with `prefix`.
template <class Format>
bool ForwardAdEvent(std::string_view prefix, std::string_view name, const OzkProps& props) {
    if (!name.starts_with(prefix)) return false;
    const std::string_view step = name.substr(prefix.size());
    const OzkAdInfo ad = ReadAdInfo(props);
    if (step == "LoadedEvent") {
        InvokeEvent(Format::OnAdLoaded, name, RunOn::MainThread, ad);
    } else if (step == "LoadFailedEvent") {
        InvokeEvent(Format::OnAdLoadFailed, name, RunOn::MainThread, ReadErrorInfo(props));
    } else if (step == "DisplayedEvent") {
        InvokeEvent(Format::OnAdDisplayed, name, RunOn::MainThread, ad);
    } else if (step == "ClickedEvent") {
        InvokeEvent(Format::OnAdClicked, name, RunOn::MainThread, ad);
    } else if (step == "ImpressionEvent") {
        InvokeEvent(Format::OnAdImpression, name, RunOn::PluginThread, ad);
    } else if (step != "HiddenEvent") {
        return false;
    } else if constexpr (std::is_same_v<Format, OzkSdkCallbacks::Rewarded>) {
        const bool rewardUser = OzkSdkUtils::GetBoolFromDictionary(props, "rewardUser", true);
        InvokeEvent(Format::OnAdHidden, name, RunOn::MainThread, rewardUser, ad);
    } else {
        InvokeEvent(Format::OnAdHidden, name, RunOn::MainThread, ad);
    }
    return true;
}

}  // namespace

std::string OzkAdInfo::ToString() const {
    return fmt::format("[OzkAdInfo: name={0}, id={1}, adFormat={2}, revenue={3}, creativeId={4}]", Name, Id,
                       AdFormat, Revenue, CreativeId);
}

std::string OzkErrorInfo::ToString() const {
    return fmt::format("[ErrorInfo code: {0}, message: {1}]", Code, Message);
}

void OzkSdkCallbacks::ForwardEvent(std::string_view eventPropsStr) {
    const std::optional<OzkProps> props = OzkSdkUtils::Parse(eventPropsStr);
    if (!props) return OzkLogger::LogError("Failed to forward event due to invalid event data");
    const std::string name = OzkSdkUtils::GetStringFromDictionary(*props, "name", "");
    if (name.empty()) return OzkLogger::LogError("Event name is missing in the forwarded event data");

    if (name == "OnSdkInitializedEvent") {
        const bool success = OzkSdkUtils::GetBoolFromDictionary(*props, "isSuccessfullyInitialized", false);
        InvokeEvent(OnSdkInitialized, name, RunOn::MainThread, success);
    } else if (!ForwardAdEvent<Interstitial>("OnInterstitial", name, *props) &&
               !ForwardAdEvent<Rewarded>("OnRewardedAd", name, *props)) {
        OzkLogger::LogWarning("Unknown OZK Ads event fired: " + name);
    }
}

}  // namespace coilrun
