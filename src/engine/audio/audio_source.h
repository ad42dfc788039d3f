#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace coilrun {

/// Plays one clip of its own and any number of overlapping one-shots, on real time. Disabling it stops them.
class AudioSource final : public Component {
public:
    SharedClip clip;
    /// Plays the clip whenever the source is enabled.
    bool playOnWake = false;

    /// Starts the clip from its beginning. Like `PlayOneShot`, it does nothing unless active and enabled.
    void Play();
    void PlayOneShot(const SharedClip& oneShot, float volumeScale = 1);
    void Stop();
    /// Answered from the clock, so it is right with or without an audio device.
    bool IsPlaying() const;

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The rate of play, within three octaves of 1.
    float Pitch() const { return controls.pitch; }
    void SetPitch(float value);
    bool Loop() const { return controls.loop; }
    void SetLoop(bool value);
    bool Mute() const { return mute; }
    void SetMute(bool value);

private:
    bool RunsWhileEditing() const override { return true; }
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Seconds of clip that have gone by since `settledAt`.
    double Played() const;
    /// Counts what has been played off the time that is left.
    void Settle();
    void Apply(float pitch, bool loop);

    Mixer::Controls controls;
    float volume = 1;
    bool mute = false;

    double settledAt = 0;
    double clipLength = 0;
    double clipLeft = 0;
    double oneShotsLeft = 0;
};

}  // namespace coilrun
