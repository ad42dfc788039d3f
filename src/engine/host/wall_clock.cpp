#include "engine/host/wall_clock.h"

#include <ctime>

namespace coilrun {

std::chrono::seconds WallClock::UtcOffset(WallTime time) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm local{};
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

LocalTime WallClock::ToLocal(WallTime time) {
    return LocalTime(time.time_since_epoch() + UtcOffset(time));
}

WallTime WallClock::ToUniversal(LocalTime time) {
    // The first guess may fall on the other side of a clock change; the second cannot.
    const WallTime unshifted(time.time_since_epoch());
    return unshifted - UtcOffset(unshifted - UtcOffset(unshifted));
}

}  // namespace coilrun
