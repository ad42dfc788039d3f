#pragma once

#include <cstdint>

namespace coilrun {

/// Whether an offer is due after that many games: at `delay`, and every `step` games before and after it. A
/// step of 0 offers it once.
constexpr bool OfferIsDue(int gameCount, int delay, int step) {
    const std::int64_t sinceDelay = std::int64_t{gameCount} - delay;
    return step == 0 ? sinceDelay == 0 : sinceDelay % step == 0;
}

}  // namespace coilrun
