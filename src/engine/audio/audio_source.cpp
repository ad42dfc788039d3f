/*
 * Keeps a clock-based account of what is left to play beside the voices that the mixer sounds. The
 * time left is true as of `settledAt`, and `Played` measures what has gone by since then at the
 * current pitch. Whatever starts a sound or changes the controls therefore settles the account
 * first, then tells the mixer.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace coilrun {
namespace {

constexpr float highestPitch = 8;
constexpr float loudestOneShot = 4;

/// Reads NaN as the lowest value: one in the mix would silence everything.
float Within(float value, float lowest, float highest) {
    // The comparison is false for NaN, which is why the lowest value is the fallback.
    return value > lowest ? std::min(value, highest) : lowest;
}

}  // namespace

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Moves `settledAt` to now, so the new clip's full length is not charged for time already
    // past, and one-shots keep their right remainder.
    Settle();
    clipLeft = clipLength = clip->Seconds();
    Mixer::Current().Stop(GetHandle(), false);
    Mixer::Current().Play({GetHandle(), clip}, controls);
}

void AudioSource::PlayOneShot(const SharedClip& oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    Settle();
    oneShotsLeft = std::max(oneShotsLeft, oneShot->Seconds());
    Mixer::Current().Play({GetHandle(), oneShot, Within(volumeScale, 0, loudestOneShot), true}, controls);
}

void AudioSource::Stop() {
    clipLeft = oneShotsLeft = 0;
    Mixer::Current().Stop(GetHandle(), true);
}

bool AudioSource::IsPlaying() const {
    return (controls.loop && clipLeft > 0) || std::max(clipLeft, oneShotsLeft) > Played();
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    Apply(Pitch(), Loop());
}

void AudioSource::SetPitch(float value) {
    Apply(Within(value, 1 / highestPitch, highestPitch), Loop());
}

void AudioSource::SetLoop(bool value) {
    Apply(Pitch(), value);
}

void AudioSource::SetMute(bool value) {
    mute = value;
    Apply(Pitch(), Loop());
}

void AudioSource::OnEnable() {
    // A clone does not carry on what its original was playing.
    Stop();
    if (playOnWake) Play();
}

double AudioSource::Played() const {
    return (Time::RealElapsed() - settledAt) * controls.pitch;
}

void AudioSource::Settle() {
    const bool looping = controls.loop && clipLeft > 0;
    clipLeft -= Played();
    // With a 2 second loop, 2 left and 5 played, -3 becomes 2 + fmod(-3, 2) = 1 second left.
    if (looping && clipLeft <= 0) clipLeft = clipLength + std::fmod(clipLeft, clipLength);
    oneShotsLeft -= Played();
    settledAt = Time::RealElapsed();
}

void AudioSource::Apply(float pitch, bool loop) {
    const Mixer::Controls wanted{mute ? 0 : volume, pitch, loop};
    if (wanted == controls) return;
    // Must come before the new controls are stored: the time gone by ran at the old pitch.
    Settle();
    controls = wanted;
    Mixer::Current().Adjust(GetHandle(), controls);
}

}  // namespace coilrun
