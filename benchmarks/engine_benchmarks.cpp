/*
 * Measures what basic engine work costs in a scene that holds little else. Idle objects are judged
 * by the ratio of two frame times, which depends less on the machine's speed than a time would.
 * Raising an event and cycling a pooled object are judged by allocations, of which there may be
 * none once warm.
 */
#include "empty_app.h"
#include "engine/core/event.h"
#include "kits/pool/pool.h"
#include "promises.h"

namespace coilrun {
namespace {

void AddIdleObjects(int count) {
    for (int i = 0; i < count; ++i) Scene::Main().Create("Idle").Add<Component>();
    Scene::Main().Wake();
}

void IdleObjectsCostNothing(benchmark::State& state) {
    EmptyApp app;
    AddIdleObjects(50);
    const double few = SecondsPerCall([&] { app.Frame(); }, 2000);
    // Added to the first 50, these make 5000. A hundred times the objects may at most double the
    // frame.
    AddIdleObjects(4950);
    const double many = SecondsPerCall([&] { app.Frame(); }, 2000);
    for ([[maybe_unused]] auto iteration : state) app.Frame();
    Promise(state, "5000/50", many / few, 2);
}
BENCHMARK(IdleObjectsCostNothing);

void RaisingAnEvent(benchmark::State& state) {
    const Entity owner;
    Event<int> event;
    std::uint64_t sum = 0;
    for (int i = 0; i < 8; ++i) event.Subscribe(&owner, [&sum](int value) { sum += value; });
    PromiseNoAllocation(state, [&] { event.Raise(1); });
}
BENCHMARK(RaisingAnEvent);

void TakingFromAPoolAndHandingBack(benchmark::State& state) {
    EmptyApp app;
    auto& pool = Scene::Main().Create("Pool").Add<Pool<PoolInstance>>();
    pool.model = Scene::Main().Create("Model").Add<PoolInstance>();
    Scene::Main().Wake();
    PromiseNoAllocation(state, [&] {
        pool.CreatePoolInstance().DestroyPoolInstance();
        // The frame is part of the measured work, so allocations that a hand-back leaves to it are
        // counted too.
        app.Frame();
    });
}
BENCHMARK(TakingFromAPoolAndHandingBack);

}  // namespace
}  // namespace coilrun
