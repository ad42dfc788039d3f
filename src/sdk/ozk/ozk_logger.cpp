/*
 * Drops a line above the current level, then gives it to the custom sink or, without one, to the
 * engine's log.
 */
#include "sdk/ozk/ozk_logger.h"

#include <atomic>
#include <mutex>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"

namespace coilrun {
namespace {

struct Settings {
    std::atomic<OzkLogger::LogLevel> level = OzkLogger::LogLevel::Debug;
    std::mutex mutex;
    std::shared_ptr<OzkLogger::ICustomLogger> customLogger;
};

LaunchState<Settings> settings;

// Returns a shared copy, so that the sink is called outside the lock and stays alive even if
// another thread replaces it meanwhile.
std::shared_ptr<OzkLogger::ICustomLogger> CustomLogger() {
    const std::scoped_lock lock(settings->mutex);
    return settings->customLogger;
}

}  // namespace

OzkLogger::LogLevel OzkLogger::CurrentLogLevel() {
    return settings->level;
}

void OzkLogger::SetCurrentLogLevel(LogLevel level) {
    settings->level = level;
}

void OzkLogger::SetCustomLogger(std::shared_ptr<ICustomLogger> logger) {
    const std::scoped_lock lock(settings->mutex);
    // The swap leaves the former sink in the parameter, which outlives the lock, so a destructor
    // run from here does not hold the mutex.
    settings->customLogger.swap(logger);
}

void OzkLogger::Log(std::string_view message, LogLevel level) {
    const LogLevel threshold = CurrentLogLevel();
    // The levels rise from `None` to `Debug`. With a threshold of `Warning`, an `Error` line
    // passes and a `Debug` line is dropped.
    if (threshold == LogLevel::None || threshold < level) return;
    if (const std::shared_ptr<ICustomLogger> sink = CustomLogger()) return sink->Log(TAG, message, level);
    switch (level) {
        case LogLevel::Error: return coilrun::Log::Error("{} {}", TAG, message);
        case LogLevel::Warning: return coilrun::Log::Warning("{} {}", TAG, message);
        case LogLevel::Debug: return coilrun::Log::Info("{} {}", TAG, message);
        case LogLevel::None: return;
    }
}

}  // namespace coilrun
