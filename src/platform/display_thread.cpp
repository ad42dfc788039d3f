/*
 * A worker's display calls pass through `handed`, a single slot guarded by `mutex`. `HandOver`
 * points it at an entry on its own stack and waits for `done`, while `Beside` runs the call and
 * frees the slot. Both sides share one condition variable, so each wait tests its own condition.
 */
#include "platform/display_thread.h"

#include <stdexcept>

namespace coilrun {

void DisplayThread::Beside(const std::function<void()>& work, const std::function<void()>& meanwhile) {
    std::exception_ptr workFailure;
    std::exception_ptr meanwhileFailure;
    {
        const std::scoped_lock lock(mutex);
        // Set before the thread starts, or an early `HandOver` would find no work and throw.
        working = true;
    }
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            workFailure = std::current_exception();
        }
        const std::scoped_lock lock(mutex);
        working = false;
        changed.notify_all();
    });
    try {
        meanwhile();
    } catch (...) {
        meanwhileFailure = std::current_exception();
    }

    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return handed || !working; });
        if (!handed) break;
        Handed& call = *handed;
        // The call runs unlocked; its entry stays alive because the owner is still waiting for
        // `done`.
        lock.unlock();
        call.failure = meanwhileFailure;
        try {
            if (!call.failure) call.call();
        } catch (...) {
            call.failure = std::current_exception();
        }
        lock.lock();
        // Once the lock is released after this, the owner may return and its entry is gone, so
        // `call` is not touched again.
        call.done = true;
        handed = nullptr;
        changed.notify_all();
    }
    lock.unlock();
    // Joined before rethrowing, since destroying a joinable thread ends the program.
    worker.join();
    if (workFailure) std::rethrow_exception(workFailure);
    if (meanwhileFailure) std::rethrow_exception(meanwhileFailure);
}

void DisplayThread::HandOver(const std::function<void()>& call) {
    std::unique_lock lock(mutex);
    // Outside `Beside` nobody would serve it, and the caller would wait for ever; so too once the work has
    // ended while this waited for the slot.
    changed.wait(lock, [this] { return !handed || !working; });
    if (!working) throw std::logic_error("The display was used from a thread of its own");
    Handed mine{call};
    handed = &mine;
    changed.notify_all();
    changed.wait(lock, [&mine] { return mine.done; });
    if (mine.failure) std::rethrow_exception(mine.failure);
}

}  // namespace coilrun
