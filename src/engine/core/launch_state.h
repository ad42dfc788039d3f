#pragma once

#include <atomic>
#include <mutex>
#include <optional>

namespace coilrun {

class LaunchStateBase {
public:
    /// Destroys every state that the launch used, the youngest first.
    static void ResetAll();

protected:
    constexpr LaunchStateBase() = default;
    ~LaunchStateBase() = default;

    static std::recursive_mutex& Mutex();
    void Enlist();
    virtual void Reset() = 0;

private:
    static inline LaunchStateBase* youngest = nullptr;
    LaunchStateBase* older = nullptr;
};

/// Static state that lasts one launch of the app: default-constructed at its first use, from any thread, and
/// destroyed when the app ends. Every mutable static lives in one, so a test can launch, quit and launch
/// again.
template <class T>
class LaunchState final : public LaunchStateBase {
public:
    constexpr LaunchState() = default;

    T& operator*() {
        if (!ready.load(std::memory_order_acquire)) [[unlikely]]
            Create();
        return *value;
    }
    T* operator->() { return &**this; }

private:
    void Create() {
        const std::scoped_lock lock(Mutex());
        if (value) return;
        value.emplace();
        Enlist();
        ready.store(true, std::memory_order_release);
    }

    void Reset() override {
        value.reset();
        ready = false;
    }

    std::optional<T> value;
    std::atomic<bool> ready = false;
};

}  // namespace coilrun
