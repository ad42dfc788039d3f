/*
 * Turns measured figures into pass or fail. `Promise` shows a figure as a counter and tallies the
 * broken ones, and `main` makes the tally its exit code: 0 when all held, 1 when one broke, 2 for
 * arguments it does not know.
 */
#include "promises.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "support/allocations.h"

namespace coilrun {
namespace {

int promisesBroken = 0;

double ThreadSeconds() {
    timespec now{};
    // Processor time of the calling thread alone: sleeping, waiting and the work of other threads
    // do not count.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void Promise(benchmark::State& state, const char* name, double figure, double limit) {
    state.counters[name] = figure;
    // A figure equal to its limit passes. NaN fails this comparison, and so counts as broken.
    if (figure <= limit) return;
    ++promisesBroken;
    state.SkipWithError(fmt::format("{} is {:.3g}, above its limit of {}", name, figure, limit).c_str());
}

double SecondsPerCall(const std::function<void()>& work, int callsPerRound, int rounds) {
    double best = infinity;
    for (int round = 0; round < rounds; ++round) {
        const double start = ThreadSeconds();
        for (int call = 0; call < callsPerRound; ++call) work();
        // Interruptions only add time, so the fastest round is the nearest to the true cost.
        // Rounds of 3, 2 and 5 ms at 200 calls give 2 ms / 200, or 10 µs a call.
        best = std::min(best, ThreadSeconds() - start);
    }
    return best / callsPerRound;
}

void PromiseNoAllocation(benchmark::State& state, const std::function<void()>& work) {
    for (int call = 0; call < 100; ++call) work();
    std::size_t allocations = 0;
    // `std::ref` passes the function on without copying it, as a copy could itself allocate.
    for ([[maybe_unused]] auto iteration : state) allocations += AllocationsDuring(std::ref(work));
    Promise(state, "allocations", static_cast<double>(allocations), 0);
}

}  // namespace coilrun

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    return coilrun::promisesBroken == 0 ? 0 : 1;
}
