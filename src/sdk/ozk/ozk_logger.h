#pragma once

#include <exception>
#include <memory>
#include <string_view>

namespace coilrun {

/// The bridge's log, from any thread: to a custom sink when there is one, else to the engine's log.
class OzkLogger {
public:
    enum class LogLevel { None, Error, Warning, Debug };

    class ICustomLogger {
    public:
        virtual ~ICustomLogger() = default;
        virtual void Log(std::string_view tag, std::string_view message, LogLevel level) = 0;
    };

    static constexpr std::string_view TAG = "[OzkSdk]";

    /// Lines above this level are dropped. It begins as `Debug`.
    static LogLevel CurrentLogLevel();
    static void SetCurrentLogLevel(LogLevel level);
    static void SetCustomLogger(std::shared_ptr<ICustomLogger> logger);

    static void Log(std::string_view message, LogLevel level);
    static void LogError(std::string_view message) { Log(message, LogLevel::Error); }
    static void LogError(const std::exception& error) { LogError(error.what()); }
    static void LogWarning(std::string_view message) { Log(message, LogLevel::Warning); }
    static void LogDebug(std::string_view message) { Log(message, LogLevel::Debug); }
};

}  // namespace coilrun
