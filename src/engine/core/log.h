#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace coilrun {

enum class LogLevel { Info, Warning, Error };

/// Diagnostics, from any thread. A warning is survivable oddness; an error is a fault someone should mend.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static void SetEnabled(bool enabled);
    /// The sink is called by one thread at a time.
    static void SetSink(Sink sink);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// What the failure being handled says, whatever was thrown. Call it only inside a `catch`.
std::string CaughtFailureText();

/// A flag as log lines write it.
constexpr std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace coilrun
