/*
 * Counts down waits and resumes coroutines, where a routine awaiting another forms a chain whose
 * innermost wait decides when anything runs.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace coilrun {

bool Wait::Elapse(bool fixedStep) {
    if (clock == Clock::FixedStep) return fixedStep;
    if (fixedStep || frame == Time::Frame()) return false;
    seconds -= clock == Clock::Real ? Time::RealDelta() : Time::Delta();
    // Without the slack, rounding would make some whole numbers of frames run one frame long.
    return seconds <= 1e-5;
}

Wait Seconds(float seconds) {
    return {Wait::Clock::Scaled, seconds, Time::Frame()};
}

Wait RealSeconds(float seconds) {
    return {Wait::Clock::Real, seconds, Time::Frame()};
}

Wait NextFrame() {
    // Zero seconds still skips the current frame, and is over at the next.
    return RealSeconds(0);
}

Wait NextFixedStep() {
    return {Wait::Clock::FixedStep};
}

bool Routine::RunToNextWait(Frame frame) {
    Frame& inner = frame.promise().inner;
    do {
        // Cleared first, because resuming destroys the awaited routine. If the new one finishes
        // without waiting, the loop resumes this one at once.
        inner = {};
        frame.resume();
    } while (inner && RunToNextWait(inner));
    return frame.done();
}

bool Routine::Advance(Frame frame, bool fixedStep) {
    promise_type& promise = frame.promise();
    // Only the innermost wait is counted.
    const bool due = promise.inner ? Advance(promise.inner, fixedStep) : promise.wait.Elapse(fixedStep);
    return due && RunToNextWait(frame);
}

}  // namespace coilrun
