#include "sdk/tamrisk_sdk.h"

#include <vector>

#include "engine/core/launch_state.h"
#include "engine/core/time.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/analytics_recorder.h"
#include "sdk/analytics/analytics_storage.h"
#include "sdk/consent.h"
#include "sdk/debugger/debug_menu.h"
#include "sdk/main_thread_executor.h"
#include "sdk/ozk/ozk_sdk.h"
#include "sdk/remote/remote_records.h"
#include "sdk/sdk_screens.h"

namespace coilrun {
namespace {

/// The game's components start, and subscribe, in the frames between the consent step and the records.
constexpr int framesToInitialize = 3;

struct Initialization {
    bool finished = false;
    std::vector<Callback<>> subscribers;
};

LaunchState<Initialization> initialization;

void SetUpAdNetwork() {
    // The device does not say where it is, so every region's privacy rules are taken to apply.
    OzkSdkInitializer::SetupSdk(OzkSdkInitializationMode::WithMediation, Consent::Given(),
                                /*isCcpaApplicable=*/true);
}

}  // namespace

void TamriskSdk::Launch(SdkScreens& screens, TamriskOptions options) {
    screens.Object().Add<TamriskSdk>(std::move(options));
    screens.Object().Add<DebugMenu>();
}

bool TamriskSdk::IsInitialized() {
    return initialization->finished;
}

void TamriskSdk::WhenInitialized(Callback<> callback) {
    if (IsInitialized()) return callback();
    initialization->subscribers.push_back(std::move(callback));
}

void TamriskSdk::SetAdsEnabled(bool enabled) {
    Quorvex::AdsManager::SetAdsEnabled(enabled);
}

void TamriskSdk::Wake() {
    AnalyticsStorageHelper::CountAppLaunch();
    AnalyticsRecorder::SetObserver(options.onEventRecorded);
    SetAdsEnabled(options.adsEnabled);
    Consent::onAnswered.Subscribe(this, &TamriskSdk::OnConsentAnswered);

    const Callback<> initialize{this, [this] { StartRoutine(Initialize()); }};
    if (Consent::Answer().has_value()) {
        initialize();
    } else {
        Consent::Ask(initialize);
    }
}

void TamriskSdk::Update() {
    AnalyticsManager::TrackFrame(Time::RealDelta());
    MainThreadExecutor::Update();
}

void TamriskSdk::OnConsentAnswered() {
    AnalyticsRecorder::ReleaseWaiting();
    if (IsInitialized()) SetUpAdNetwork();
}

Routine TamriskSdk::Initialize() {
    for (int frame = 0; frame < framesToInitialize; ++frame) co_await NextFrame();
    RemoteRecords::Fetch(options.records);
    // Before the first ads load, so that the publisher signals see them.
    SetUpAdNetwork();
    Quorvex::AdsManager::Start(options.fakeAds);

    initialization->finished = true;
    for (const Callback<>& subscriber : std::exchange(initialization->subscribers, {})) subscriber();
}

}  // namespace coilrun
