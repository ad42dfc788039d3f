#pragma once

#include <cstdint>

namespace coilrun {

/// A small seedable generator that gives the same numbers on every platform. Copy it to save its state.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// The source of everything that affects play.
    static Random& Play();
    /// The source of particles and other decoration, so that drawing never changes a run.
    static Random& Looks();
    static void SeedAll(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    bool Chance(float probability) { return probability >= Value(); }
    std::uint64_t Bits();

    bool operator==(const Random&) const = default;

private:
    std::uint64_t state;
};

}  // namespace coilrun
