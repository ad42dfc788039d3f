/*
 * Keeps two separate streams, one for play and one for looks, both seeded from a single number.
 * Every draw comes down to one step of the 64-bit state.
 */
#include "engine/core/random.h"

#include "engine/core/launch_state.h"

namespace coilrun {
namespace {

LaunchState<Random> play;
LaunchState<Random> looks;

}  // namespace

Random& Random::Play() {
    return *play;
}

Random& Random::Looks() {
    return *looks;
}

void Random::SeedAll(std::uint64_t seed) {
    // The order of these draws matters: swapping them would give each stream the other's seed.
    Random seeds(seed);
    *play = Random(seeds.Bits());
    *looks = Random(seeds.Bits());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The span can exceed an int, so it is taken in 64 bits. Range(-2, 3) has span 5 and yields -2
    // to 2.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    constexpr std::uint64_t top = (1 << 24) - 1;
    return static_cast<float>(Bits() & top) / top;
}

// SplitMix64: one word of state, and neighbouring seeds give unrelated streams.
std::uint64_t Random::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace coilrun
