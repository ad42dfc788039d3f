/*
 * Moves work from other threads to the main one. Execute runs an action directly when already on
 * the main thread and otherwise posts it to a shared queue, which Update drains. A direct action
 * can therefore overtake queued ones, and its exceptions reach the caller instead of the log.
 */
#include "sdk/main_thread_executor.h"

#include <thread>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"

namespace coilrun {
namespace {

// Statics are initialised on the thread that goes on to run `main`.
const std::thread::id mainThread = std::this_thread::get_id();

LaunchState<ActionQueue> queue;

}  // namespace

void ActionQueue::Post(std::function<void()> action) {
    if (!action) return;
    const std::scoped_lock lock(mutex);
    actions.push_back(std::move(action));
    // The flag changes under the lock, together with the list, so the two agree whenever the lock
    // is free.
    isQueueEmpty.store(false, std::memory_order_release);
}

void ActionQueue::Drain(std::string_view executorName) {
    if (isQueueEmpty.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex);
        // Taking the whole list lets actions post more work without deadlock; that work waits for
        // the next Drain.
        due.swap(actions);
        isQueueEmpty.store(true, std::memory_order_release);
    }
    for (const std::function<void()>& action : due) {
        try {
            // Caught one by one, since the rest have already left the queue and would be lost.
            action();
        } catch (...) {
            Log::Error("[{0}] Exception during event execution: {1}", executorName, CaughtFailureText());
        }
    }
}

void MainThreadExecutor::Execute(std::function<void()> action) {
    if (std::this_thread::get_id() == mainThread) return action();
    queue->Post(std::move(action));
}

void MainThreadExecutor::Update() {
    queue->Drain("MainThreadExecutor");
}

}  // namespace coilrun
