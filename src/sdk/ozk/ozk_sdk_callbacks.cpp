/*
 * Turns the plugin's event texts into typed calls of the registered handlers. `ForwardEvent`
 * parses a text and finds the route for its name; the route reads the values it needs and passes
 * them to `InvokeEvent`. That takes a snapshot of the handlers and queues the calls for the main
 * thread or, for impressions, makes them at once on the calling thread. An event with a missing or
 * unknown name is logged and dropped.
 */
#include "sdk/ozk/ozk_sdk_callbacks.h"

#include <algorithm>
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
    // More than five handlers only bring a warning, and the event is still dispatched.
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
    // The list is fixed when the event arrives. A handler removed before the main thread runs the
    // dispatch is still called, and one added in that time is not.
    auto handlers = event.Snapshot();
    if (!CanInvokeEvent(*handlers)) return;
    // Only the hidden event of rewarded ads has two parameters, the flag and the ad that
    // `LogInvocation` takes. `if constexpr` keeps the call from being compiled for the other
    // events, where it would not fit.
    if constexpr (sizeof...(Args) == 2) LogInvocation(eventName, params...);

    // The parameters are captured by copy, because a queued dispatch runs after this call has
    // returned and the caller's objects are gone.
    auto dispatch = [handlers = std::move(handlers), params...] {
        // A handler that throws ends the loop, so those after it miss this event.
        for (const auto& handler : *handlers) handler.call(params...);
    };
    // The catch below covers the direct run alone; a queued dispatch runs later, in the executor's
    // drain.
    if (thread == RunOn::MainThread) return OzkEventExecutor::ExecuteOnMainThread(std::move(dispatch));
    try {
        dispatch();
    } catch (...) {
        OzkLogger::LogError(fmt::format("Error in event: {0}, {1}", eventName, CaughtFailureText()));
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
    // A code of -1 means that the plugin sent -1, or that its code was absent or not a whole
    // number.
    return {.Code = OzkSdkUtils::GetIntFromDictionary(props, "errorCode", -1),
            .Message = OzkSdkUtils::GetStringFromDictionary(props, "errorMessage", "")};
}

using Interstitial = OzkSdkCallbacks::Interstitial;
using Rewarded = OzkSdkCallbacks::Rewarded;

// The event is a template argument and not a parameter, so that each instance has the plain
// signature a `Route` can point to.
template <auto& event, RunOn thread = RunOn::MainThread>
void ForwardAd(std::string_view name, const OzkProps& props) {
    InvokeEvent(event, name, thread, ReadAdInfo(props));
}

template <auto& event>
void ForwardError(std::string_view name, const OzkProps& props) {
    InvokeEvent(event, name, RunOn::MainThread, ReadErrorInfo(props));
}

void ForwardInitialized(std::string_view name, const OzkProps& props) {
    // An event without a readable flag counts as a failed initialisation.
    const bool success = OzkSdkUtils::GetBoolFromDictionary(props, "isSuccessfullyInitialized", false);
    InvokeEvent(OzkSdkCallbacks::OnSdkInitialized, name, RunOn::MainThread, success);
}

void ForwardReward(std::string_view name, const OzkProps& props) {
    // The default is true, so the user goes without the reward only when the event says `false`;
    // an absent or unreadable flag still rewards.
    const bool rewardUser = OzkSdkUtils::GetBoolFromDictionary(props, "rewardUser", true);
    InvokeEvent(Rewarded::OnAdHidden, name, RunOn::MainThread, rewardUser, ReadAdInfo(props));
}

struct Route {
    std::string_view name;
    void (*forward)(std::string_view name, const OzkProps& props);
};

// Names are compared exactly, case included. A new event needs a line here, or it ends as an
// unknown one.
constexpr Route routes[] = {
    {"OnSdkInitializedEvent", &ForwardInitialized},
    {"OnInterstitialLoadedEvent", &ForwardAd<Interstitial::OnAdLoaded>},
    {"OnInterstitialLoadFailedEvent", &ForwardError<Interstitial::OnAdLoadFailed>},
    {"OnInterstitialDisplayedEvent", &ForwardAd<Interstitial::OnAdDisplayed>},
    {"OnInterstitialClickedEvent", &ForwardAd<Interstitial::OnAdClicked>},
    {"OnInterstitialImpressionEvent", &ForwardAd<Interstitial::OnAdImpression, RunOn::PluginThread>},
    {"OnInterstitialHiddenEvent", &ForwardAd<Interstitial::OnAdHidden>},
    {"OnRewardedAdLoadedEvent", &ForwardAd<Rewarded::OnAdLoaded>},
    {"OnRewardedAdLoadFailedEvent", &ForwardError<Rewarded::OnAdLoadFailed>},
    {"OnRewardedAdDisplayedEvent", &ForwardAd<Rewarded::OnAdDisplayed>},
    {"OnRewardedAdClickedEvent", &ForwardAd<Rewarded::OnAdClicked>},
    {"OnRewardedAdImpressionEvent", &ForwardAd<Rewarded::OnAdImpression, RunOn::PluginThread>},
    {"OnRewardedAdHiddenEvent", &ForwardReward},
};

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
    // Reached by JSON that is not an object, such as `[]`. Text that is not JSON throws out of
    // `Parse` instead, and `HandleEventBackgroundCallback` logs it.
    if (!props) return OzkLogger::LogError("Failed to forward event due to invalid event data");
    const std::string name = OzkSdkUtils::GetStringFromDictionary(*props, "name", "");
    if (name.empty()) return OzkLogger::LogError("Event name is missing in the forwarded event data");

    const auto* route = std::ranges::find(routes, name, &Route::name);
    if (route == std::end(routes)) return OzkLogger::LogWarning("Unknown OZK Ads event fired: " + name);
    route->forward(name, *props);
}

}  // namespace coilrun
