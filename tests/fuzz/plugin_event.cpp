#include "fuzz_target.h"
#include "sdk/ozk/ozk_event_executor.h"
#include "sdk/ozk/ozk_platform_sdk.h"
#include "sdk/ozk/ozk_sdk_callbacks.h"

namespace coilrun {

void Fuzz(std::string_view text, HeadlessHost&, Runtime& runtime) {
    // An event that nobody listens to is not read to its end.
    using Rewarded = OzkSdkCallbacks::Rewarded;
    const auto ignore = [](const auto&...) {};
    OzkSdkCallbacks::OnSdkInitialized.Add("Fuzz", ignore);
    Rewarded::OnAdLoadFailed.Add("Fuzz", ignore);
    Rewarded::OnAdImpression.Add("Fuzz", ignore);
    Rewarded::OnAdHidden.Add("Fuzz", ignore);

    OzkEventExecutor::InitializeIfNeeded();
    OzkSdkBase::HandleEventBackgroundCallback(std::string(text));
    runtime.Frame();
}

}  // namespace coilrun
