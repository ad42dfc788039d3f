#pragma once

#include "engine/scene/component.h"

namespace coilrun {

class AudioSource;

/// Offers its object's audio source to the manager, which must wake first, under the object's name. Each
/// frame it sets the source's mute, volume and pitch.
class AudioSourceController : public Component {
public:
    struct NotAnimatable {
        float baseVolume = 1;
        float basePitch = 1;
    };

    NotAnimatable notAnimatable;
    float animatedVolumePercent = 1;
    float animatedPitchPercent = 1;

    bool Valid() const { return IsActiveAndEnabled(); }
    AudioSource& GetAudioSource() const;

    /// These two belong to the sound that was last set and played.
    float VolumeScale() const { return volumeScale; }
    void SetVolumeScale(float value) { volumeScale = value; }
    float PitchScale() const { return pitchScale; }
    void SetPitchScale(float value) { pitchScale = value; }

private:
    void Wake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    float volumeScale = 1;
    float pitchScale = 1;
    Ref<AudioSource> audioSource;
};

/// Destroys the object of a previewed sound once it has stopped.
class Editor_PreviewSoundController : public Component {
public:
    Ref<AudioSource> watchedAudioSource;

    static Editor_PreviewSoundController& Create(AudioSource& audioSource);

private:
    bool RunsWhileEditing() const override { return true; }
    void LateUpdate() override;
};

}  // namespace coilrun
