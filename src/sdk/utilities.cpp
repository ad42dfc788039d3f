/*
 * Small text helpers for the SDK: log lines, timestamps, URL escaping, comparison and trimming.
 */
#include "sdk/utilities.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>

#include "engine/core/log.h"

namespace coilrun {

void QuorvexLog::LogDebug(Module module, std::string_view tag, std::string_view message) {
    // The enum's value is the index into this list, so a new Module needs its name at the same
    // position; without one, at() throws.
    constexpr std::array moduleNames{"ADS"};
    Log::Info("Tamrisk {} : {} : {}", moduleNames.at(static_cast<std::size_t>(module)), tag, message);
}

std::string ToIsoFormat(WallTime date) {
    // Rounds down even before 1970, which keeps the time of day positive: one millisecond before
    // the epoch gives 1969-12-31T23:59:59.999Z.
    const auto midnight = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day day(midnight);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::milliseconds>(date - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

std::string EscapeForUrl(std::string_view text, std::string_view kept) {
    const std::string marks = "-._~" + std::string(kept);
    std::string escaped;
    for (const char character : text) {
        // std::isalnum is undefined for negative values, hence the unsigned byte. Text is escaped
        // byte by byte, so a two-byte UTF-8 "é" becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        const bool plain = std::isalnum(byte) || marks.find(character) != std::string::npos;
        escaped += plain ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    // Text of blanks only has no first position, and substr would throw on it.
    if (first == std::string_view::npos) return {};
    // The result views the caller's text. For "  ab " the positions are 2 and 3, giving a length
    // of 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace coilrun
