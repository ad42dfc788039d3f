#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace coilrun {

/// Puts the process in a time zone for as long as it lives.
class ScopedTimeZone {
public:
    // Written as rules, so that they need no zone files.
    static constexpr const char* centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
    static constexpr const char* pacific = "PST8PDT,M3.2.0,M11.1.0";
    static constexpr const char* eastern = "EST5EDT,M3.2.0,M11.1.0";
    /// Its clocks change by half an hour.
    static constexpr const char* lordHowe = "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0";

    explicit ScopedTimeZone(const char* zone) {
        if (const char* current = std::getenv("TZ")) previous = current;
        Enter(zone);
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
    ~ScopedTimeZone() { Enter(previous ? previous->c_str() : nullptr); }

private:
    static void Enter(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> previous;
};

}  // namespace coilrun
