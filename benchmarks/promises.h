#pragma once

#include <functional>

#include <benchmark/benchmark.h>

// A benchmark here states a promise. It reports its figure as a counter, and fails the program when that is
// too high.

namespace coilrun {

/// Reports a figure, and fails the run when it is above its limit.
void Promise(benchmark::State& state, const char* name, double figure, double limit);

/// Processor seconds for one call of `work`: the best of several rounds, which a busy machine barely moves.
double SecondsPerCall(const std::function<void()>& work, int callsPerRound = 200, int rounds = 15);

/// Runs `work` as the timed loop, after warming it up, and promises that it allocates nothing.
void PromiseNoAllocation(benchmark::State& state, const std::function<void()>& work);

}  // namespace coilrun
