/*
 * Formats each line on the calling thread, then passes it to the installed sink under a lock; with
 * no sink the line is dropped.
 */
#include "engine/core/log.h"

#include <exception>
#include <iterator>
#include <mutex>

#include "engine/core/launch_state.h"

namespace coilrun {
namespace {

struct Output {
    std::mutex mutex;
    Log::Sink sink;
    bool enabled = true;
};

LaunchState<Output> output;

}  // namespace

void Log::SetEnabled(bool enabled) {
    const std::scoped_lock lock(output->mutex);
    output->enabled = enabled;
}

void Log::SetSink(Sink sink) {
    const std::scoped_lock lock(output->mutex);
    output->sink = std::move(sink);
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer line;
    fmt::vformat_to(std::back_inserter(line), format, args);
    const std::scoped_lock lock(output->mutex);
    // The mutex is not recursive, so a sink must not log or replace itself. The text lives in a
    // local buffer and is valid only during the call.
    if (output->enabled && output->sink) output->sink(level, {line.data(), line.size()});
}

std::string CaughtFailureText() {
    try {
        // Rethrowing recovers the type of the current exception; with none in flight this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace coilrun
