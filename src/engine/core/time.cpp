/*
 * Keeps the frame's time in one `Clock`. `BeginFrame` measures the real time since the last frame
 * in fixed steps; `RunGameTime` then scales that, adds it to the elapsed time and answers how many
 * whole steps to run. They go in that order, once each a frame, since the second reads the
 * `frameSteps` that the first leaves.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/launch_state.h"

namespace coilrun {
namespace {

constexpr double longestFrameInSteps = 12;
constexpr double snapTolerance = 0.05;

struct Clock {
    std::int64_t frame = 0;
    double elapsed = 0;
    double realElapsed = 0;
    // Counted in steps, so that whole steps add up without rounding.
    double frameSteps = 0;
    double owedSteps = 0;
    float delta = 0;
    float scale = 1;
    bool inFixedStep = false;
};

LaunchState<Clock> clock;

/// A frame close to a whole number of steps counts as exactly that, or timer noise would show as judder.
double StepsIn(double seconds) {
    // A stall counts as at most 12 steps, 0.1 s, and game time never makes up the rest.
    const double steps = std::clamp(seconds / Time::fixedDelta, 0.0, longestFrameInSteps);
    const double whole = std::round(steps);
    // The tolerance grows with the count: 2.08 steps become 2, but 1.08 stays. Below half a step
    // it is zero, so very short frames keep their length.
    return std::abs(steps - whole) <= whole * snapTolerance ? whole : steps;
}

}  // namespace

float Time::Delta() {
    return clock->inFixedStep ? fixedDelta : clock->delta;
}

float Time::RealDelta() {
    return static_cast<float>(clock->frameSteps * fixedDelta);
}

double Time::Elapsed() {
    return clock->elapsed;
}

double Time::RealElapsed() {
    return clock->realElapsed;
}

std::int64_t Time::Frame() {
    return clock->frame;
}

float Time::Scale() {
    return clock->scale;
}

void Time::SetScale(float scale) {
    clock->scale = std::max(scale, 0.0f);
}

void FrameClock::BeginFrame(double realElapsed) {
    ++clock->frame;
    clock->frameSteps = StepsIn(realElapsed - clock->realElapsed);
    clock->realElapsed = realElapsed;
    clock->delta = Time::RealDelta();
}

int FrameClock::RunGameTime() {
    clock->delta = Time::RealDelta() * clock->scale;
    clock->elapsed += clock->delta;
    clock->owedSteps += clock->frameSteps * clock->scale;
    const double due = std::floor(clock->owedSteps);
    // The fraction is carried over: at scale 0.5, frames of one step yield 0, 1, 0, 1 steps.
    clock->owedSteps -= due;
    return static_cast<int>(due);
}

void FrameClock::SetInFixedStep(bool inFixedStep) {
    clock->inFixedStep = inFixedStep;
}

}  // namespace coilrun
