#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/host/headless_host.h"

namespace coilrun {

/// A clip that holds one level, by which it can be told in the mix.
inline SharedClip LevelClip(float level, float seconds = 0.1f) {
    const auto count = static_cast<std::size_t>(seconds * Host::sampleRate);
    return std::make_shared<AudioClip>(AudioClip::Of(std::vector<float>(count, level)));
}

inline std::vector<float> Levels(const AudioClip& clip) {
    std::vector<float> levels;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) levels.push_back(clip.Level(i));
    return levels;
}

/// Pulls that much sound, as the audio device would.
inline std::vector<float> Listen(const HeadlessHost& host, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * Host::sampleRate));
    host.audioFeed(samples);
    return samples;
}

inline float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The largest jump between neighbouring samples, the first of which follows `before`.
inline float LargestStep(const std::vector<float>& samples, float before = 0) {
    float largest = 0;
    for (const float sample : samples) {
        largest = std::max(largest, std::abs(sample - before));
        before = sample;
    }
    return largest;
}

}  // namespace coilrun
