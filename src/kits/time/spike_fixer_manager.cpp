#include "kits/time/spike_fixer_manager.h"

#include <chrono>

#include "engine/core/time.h"

namespace coilrun {

void SpikeFixerManager::LateUpdate() {
    // The machine's own clock: the host's may stand still within a frame or jump back, and never end the
    // wait.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point then = Clock::now();
    const std::chrono::duration<float, std::milli> threshold(addProcessingTimeMilliseconds - Time::Delta() -
                                                             1);
    while (std::chrono::floor<std::chrono::milliseconds>(Clock::now() - then) <= threshold) {
    }
}

}  // namespace coilrun
