#include "engine/core/check.h"
#include "features/races/calendar.h"
#include "fuzz_target.h"

namespace coilrun {

void Fuzz(std::string_view text, HeadlessHost&, Runtime&) {
    const std::optional<WallTime> time = ParseRoundTrip(text);
    if (!time) return;
    const std::optional<WallTime> again = ParseRoundTrip(RoundTripText(*time));
    // An offset can carry the first or the last day out of the years that can be written.
    Check(!again || again == time, "a date changed on being stored");
}

}  // namespace coilrun
