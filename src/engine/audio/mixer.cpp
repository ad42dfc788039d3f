/*
 * Mixes a fixed set of voices into the buffer that the host hands to `Fill`. `Play`, `Adjust` and
 * `Stop` only change the voices' settings, and the next fill acts on them. One mutex guards the
 * voices on both sides. A stopped voice sounds on until its gain has ramped down to 0, then frees
 * its place.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/launch_state.h"
#include "engine/core/math.h"

namespace coilrun {
namespace {

/// From full volume to silence in 5 ms.
constexpr float gainStep = 1 / (0.005f * Host::sampleRate);
/// Below this level the limiter changes nothing.
constexpr float knee = 0.7f;

LaunchState<Mixer> mixer;

float Limited(float sample) {
    // A sample of 1 exceeds the knee by 0.3 and comes out as 0.7 + 0.3 * tanh(1), about 0.93. The
    // result never passes 1 in size.
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

}  // namespace

Mixer::Mixer() {
    Host::Current().SetAudioFeed([this](std::span<float> samples) { Fill(samples); });
}

Mixer::~Mixer() {
    // The feed holds a pointer to this mixer, so it is taken back before the voices go.
    Host::Current().SetAudioFeed({});
}

Mixer& Mixer::Current() {
    return *mixer;
}

void Mixer::Play(Note note, Controls controls) {
    // `AddTo` reads a sample before it checks for the end, so an empty clip must never get a
    // voice.
    if (note.clip->samples.empty()) return;
    const std::scoped_lock lock(mutex);
    *std::ranges::min_element(voices, {}, &Voice::SamplesLeft) = {
        .note = std::move(note), .controls = controls, .sounding = true};
}

void Mixer::Adjust(Handle source, Controls controls) {
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices) {
        if (voice.note.source == source) voice.controls = controls;
    }
}

void Mixer::Stop(Handle source, bool includeOneShots) {
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices) {
        if (voice.note.source == source && (includeOneShots || !voice.note.oneShot)) voice.stopping = true;
    }
}

void Mixer::Fill(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices) {
        if (voice.sounding) voice.AddTo(samples);
    }
    std::ranges::transform(samples, samples.begin(), Limited);
}

// Ranks voices for replacement: silent ones first, then those fading out, then the one with the
// fewest samples left, and loops last.
double Mixer::Voice::SamplesLeft() const {
    if (!sounding) return -1;
    if (stopping) return 0;
    return Loops() ? infinity : static_cast<double>(note.clip->samples.size()) - position;
}

void Mixer::Voice::AddTo(std::span<float> samples) {
    const AudioClip& clip = *note.clip;
    const std::size_t size = clip.samples.size();
    const auto length = static_cast<double>(size);
    const float wantedGain = stopping ? 0 : controls.volume * note.volumeScale;
    // A voice that has not been heard yet has nothing to ramp from.
    if (!std::exchange(heard, true)) gain = wantedGain;
    // Past the last sample a loop blends into its first one, while other clips blend into silence.
    const float afterLast = Loops() ? clip.Level(0) : 0;
    for (float& sample : samples) {
        const auto index = static_cast<std::size_t>(position);
        const float next = index + 1 < size ? clip.Level(index + 1) : afterLast;
        gain = std::clamp(wantedGain, gain - gainStep, gain + gainStep);
        sample += gain * Lerp(clip.Level(index), next, static_cast<float>(position - std::floor(position)));

        position += controls.pitch;
        // The remainder is kept, so a loop of 100 samples goes on from 100.5 at 0.5 without a
        // jump.
        if (position >= length && Loops()) position = std::fmod(position, length);
        // The clamp lands on exactly 0 at the end of a fade, so the equality test is reliable.
        sounding = position < length && !(stopping && gain == 0);
        if (!sounding) return;
    }
}

}  // namespace coilrun
