#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace coilrun {

/// What a routine waits for: make one with `Seconds`, `RealSeconds`, `NextFrame` or `NextFixedStep`.
struct Wait {
    enum class Clock { Scaled, Real, FixedStep };

    Clock clock = Clock::Scaled;
    double seconds = 0;
    /// The frame in which the wait began; that frame's time does not count toward it.
    std::int64_t frame = 0;

    /// Counts off one frame or one fixed step and answers whether the wait is over.
    bool Elapse(bool fixedStep);
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait NextFixedStep();

/// A coroutine that a component starts with `StartRoutine`. It can `co_await` a `Wait` or another routine.
/// Write it as a method and take its arguments by value: it outlives the call that starts it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        Frame inner;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        // The awaited routine is a temporary in this frame, so it lives until this one resumes.
        std::suspend_always await_transform(const Routine& routine) {
            inner = routine.frame;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    /// Both answer whether the routine has finished.
    static bool RunToNextWait(Frame frame);
    static bool Advance(Frame frame, bool fixedStep);

    Frame frame;
};

}  // namespace coilrun
