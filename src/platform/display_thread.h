#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace coilrun {

/// SDL's video belongs to the thread that started it, which makes this on it. Work on another thread hands
/// over what needs the display, and waits for it to be done here.
class DisplayThread {
public:
    /// Runs `call` on the display's thread, and rethrows what it throws. From another thread it waits until
    /// `Beside` serves it.
    template <class Call>
    void Run(Call&& call) {
        if (std::this_thread::get_id() == owner) {
            call();
        } else {
            HandOver([&call] { call(); });
        }
    }

    /// Runs `work` on a thread of its own while this one does `meanwhile`, then serves what `work` hands over
    /// until it ends. Rethrows what `work` threw, and otherwise what `meanwhile` threw; once `meanwhile` has
    /// failed, what is handed over fails as it did.
    void Beside(const std::function<void()>& work, const std::function<void()>& meanwhile);

private:
    struct Handed {
        const std::function<void()>& call;
        std::exception_ptr failure;
        bool done = false;
    };

    void HandOver(const std::function<void()>& call);

    const std::thread::id owner = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    Handed* handed = nullptr;
    bool working = false;
};

}  // namespace coilrun
