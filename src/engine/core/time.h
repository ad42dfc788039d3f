#pragma once

#include <cstdint>

namespace coilrun {

/// The frame's time, in seconds.
class Time {
public:
    static constexpr float fixedDelta = 1.0f / 120;

    /// The scaled length of this frame; inside a fixed step, the step's length.
    static float Delta();
    /// The length of this frame whatever the time scale.
    static float RealDelta();
    /// Scaled time that the game has run since launch.
    static double Elapsed();
    /// Real time since launch, as of the start of this frame.
    static double RealElapsed();
    static std::int64_t Frame();

    static float Scale();
    /// Takes effect from the next frame.
    static void SetScale(float scale);
};

/// The runtime's side of `Time`.
class FrameClock {
public:
    /// Begins a frame at the given real time since launch. Until `RunGameTime`, `Delta` is real time.
    static void BeginFrame(double realElapsed);
    /// Lets the frame's scaled time pass and answers how many fixed steps have fallen due.
    static int RunGameTime();
    static void SetInFixedStep(bool inFixedStep);
};

}  // namespace coilrun
