#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/host/host.h"

namespace coilrun {

/// Mono samples at the host's rate, kept in 16 bits as a sound card plays them: half the memory of floats.
struct AudioClip {
    static constexpr float fullScale = 32767;

    std::vector<std::int16_t> samples;

    /// Levels from -1 to 1; louder ones are clipped.
    static AudioClip Of(std::span<const float> levels) {
        AudioClip clip;
        clip.samples.reserve(levels.size());
        for (const float level : levels) {
            clip.samples.push_back(
                static_cast<std::int16_t>(std::lround(std::clamp(level, -1.0f, 1.0f) * fullScale)));
        }
        return clip;
    }

    float Level(std::size_t index) const { return static_cast<float>(samples[index]) * (1 / fullScale); }
    double Seconds() const { return static_cast<double>(samples.size()) / Host::sampleRate; }
};

using SharedClip = std::shared_ptr<const AudioClip>;

}  // namespace coilrun
