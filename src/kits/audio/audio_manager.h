#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/singleton.h"
#include "kits/audio/sound.h"

namespace coilrun {

class AudioSource;
class AudioSourceController;

/// Plays sounds through named source controllers, and keeps the player's mute between launches.
class AudioManager : public Component, public Singleton<AudioManager> {
public:
    static constexpr std::string_view lastLaunchMuteSaveKey = "Mute";

    /// For sounds that name no controller; the first that is active plays them.
    std::vector<Ref<AudioSourceController>> defaultSoundAudioSources;
    std::vector<std::shared_ptr<SoundAsset>> soundAssetsCallableByName;

    bool Mute() const { return mute; }
    void SetMute(bool value);
    static bool LastLaunchMute();
    /// Null, with a warning, when none is active.
    AudioSourceController* MainActiveAudioSourceController() const;

    void PlaySound(const SoundProperty& property, float volume = 1);
    void PlaySound(Symbol soundName, float volume = 1);
    void PlaySound(const std::shared_ptr<SoundAsset>& asset, float volume = 1);
    void PlaySound(Sound& sound, float volume = 1) { PlaySound(sound.NextPlaySoundCommand(), volume); }
    void PlaySound(const PlaySoundCommand& command, float volume = 1);

    // One-shots. A null controller or source stands for the main active one.
    void PlaySound(const SharedClip& clip, float volumeScale = 1);
    void PlaySound(const SharedClip& clip, AudioSourceController* controller, float volumeScale);
    void PlaySound(const SharedClip& clip, AudioSource* audioSource, float volumeScale = 1);

    /// Starts even while muted: the controller keeps its source silent, so that music is there on unmuting.
    void SetAndPlaySound(AudioSourceController* controller, SharedClip clip, float volumeScale, bool loop,
                         float pitch);

    void Register(AudioSourceController& controller);
    void Unregister(AudioSourceController& controller);

private:
    void Wake() override;
    AudioSourceController* FindController(Symbol name) const;

    std::unordered_map<Symbol, Sound*> soundByName;
    std::unordered_map<Symbol, Ref<AudioSourceController>> audioSourceByNames;
    bool mute = false;
};

}  // namespace coilrun
