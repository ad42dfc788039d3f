#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace coilrun {

/// Carries actions from any thread to the one that drains it.
class ActionQueue {
public:
    /// An empty action is ignored.
    void Post(std::function<void()> action);
    /// Runs what was posted before this call, in order and outside the lock; with nothing posted it takes no
    /// lock at all. An action that throws is logged under `executorName`, and the next one runs.
    void Drain(std::string_view executorName);

private:
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
    std::atomic<bool> isQueueEmpty = true;
};

class MainThreadExecutor {
public:
    /// From any thread: runs the action at once on the main thread, and otherwise in its next update.
    static void Execute(std::function<void()> action);
    /// The SDK calls this once a frame.
    static void Update();
};

}  // namespace coilrun
