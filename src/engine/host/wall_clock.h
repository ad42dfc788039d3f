#pragma once

#include <chrono>

#include "engine/host/host.h"

namespace coilrun {

/// A date and time as the user's clock shows it. Calendar arithmetic on it ignores daylight saving.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The host's calendar clock, in the user's time zone. It can jump either way. From any thread.
class WallClock {
public:
    static WallTime Now() { return Host::Current().WallClock(); }
    static LocalTime LocalNow() { return ToLocal(Now()); }
    static std::chrono::local_days Today() { return std::chrono::floor<std::chrono::days>(LocalNow()); }

    static std::chrono::seconds UtcOffset(WallTime time);
    static LocalTime ToLocal(WallTime time);
    /// A time that a clock change skips or repeats maps to a moment beside that change.
    static WallTime ToUniversal(LocalTime time);
};

}  // namespace coilrun
