/*
 * Counts the mutex locks of each thread by standing in for `pthread_mutex_lock`, then holds the
 * event queue between the ad plugin and the main thread to two promises. An overlay update with
 * nothing queued must take no lock. Events emitted in a burst must all come out of the app's
 * frames, in the order they went in.
 */
#include <chrono>

#include <dlfcn.h>
#include <pthread.h>

#include "empty_app.h"
#include "promises.h"
#include "sdk/ozk/ozk_event_executor.h"
#include "sdk/ozk/ozk_sdk.h"
#include "sdk/ozk/ozk_sdk_callbacks.h"
#include "sdk/plugins/stand_in_ozk_plugin.h"

namespace {

// Per thread, so the difference between two readings leaves out locks that other threads take
// meanwhile.
thread_local int locksTaken = 0;

}  // namespace

/// Every `std::mutex` of the program locks through this, and so is counted.
extern "C" int pthread_mutex_lock(pthread_mutex_t* mutex) noexcept {
    // `RTLD_NEXT` finds the definition that follows this one in search order; calling the function
    // by its own name would recurse.
    static const auto lock =
        reinterpret_cast<int (*)(pthread_mutex_t*)>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
    ++locksTaken;
    return lock(mutex);
}

namespace coilrun {
namespace {

int LocksInAnUpdate() {
    const int before = locksTaken;
    Scene::Overlay().RunUpdates();
    return locksTaken - before;
}

void AFrameWithAnEmptyEventQueue(benchmark::State& state) {
    EmptyApp app;
    OzkEventExecutor::InitializeIfNeeded();
    app.Frame();
    OzkEventExecutor::ExecuteOnMainThread([] {});
    // A control: one event is waiting, so this update has to lock. Without it, the zero promised
    // below could also come from a counter that sees nothing.
    if (LocksInAnUpdate() == 0) Fail("the count does not see the queue's lock");

    int locks = 0;
    for ([[maybe_unused]] auto iteration : state) locks += LocksInAnUpdate();
    Promise(state, "locks", locks, 0);
}
BENCHMARK(AFrameWithAnEmptyEventQueue);

void EventsFromThePluginsThread(benchmark::State& state) {
    constexpr int eventCount = 100'000;
    EmptyApp app;
    StandInOzkPlugin* plugin = nullptr;
    OzkSdkAndroid::SetPluginFactory([&] {
        auto made = std::make_unique<StandInOzkPlugin>();
        plugin = made.get();
        return made;
    });
    OzkSdk::Initialize(OzkSdkInitializationMode::Standalone, false, false);
    int arrived = 0;
    int misplaced = 0;
    OzkSdkCallbacks::Interstitial::OnAdLoaded.Add("benchmark", [&](const OzkAdInfo& ad) {
        // The nth arrival must carry id n, counted from 0. Arrivals 0, 2, 1 give two misplaced, as
        // the count goes on after a mismatch.
        if (ad.Id != std::to_string(arrived++)) ++misplaced;
    });

    for ([[maybe_unused]] auto iteration : state) {
        for (int id = 0; id < eventCount; ++id) {
            plugin->Emit(fmt::format(R"({{"name":"OnInterstitialLoadedEvent","id":{}}})", id));
        }
        // The deadline turns a lost event into a figure above zero instead of an endless wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (arrived < eventCount && std::chrono::steady_clock::now() < deadline) app.Frame();
    }
    Promise(state, "lost", eventCount - arrived, 0);
    Promise(state, "out of order", misplaced, 0);
}
// One iteration only: the ids start from 0 again in each, while `arrived` runs on.
BENCHMARK(EventsFromThePluginsThread)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace coilrun
