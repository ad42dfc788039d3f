/*
 * Narrows a request step by step, from a property to a name or asset, then to a command and at
 * last to a clip on a source. A command may name its controller; without a name, or with one that
 * isn't registered, the main active controller plays it. One-shots are dropped while muted,
 * whereas set-and-play sounds start regardless. Controllers register themselves by name, so this
 * component has to wake before they do.
 */
#include "kits/audio/audio_manager.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"
#include "kits/audio/audio_source_controller.h"

namespace coilrun {

void AudioManager::SetMute(bool value) {
    mute = value;
    Preferences::SetInt(lastLaunchMuteSaveKey, value ? 1 : 0);
}

bool AudioManager::LastLaunchMute() {
    return Preferences::GetInt(lastLaunchMuteSaveKey) != 0;
}

AudioSourceController* AudioManager::MainActiveAudioSourceController() const {
    // The order of the list is the order of preference; a null or inactive entry is passed over.
    for (AudioSourceController* controller : defaultSoundAudioSources) {
        if (controller && controller->Valid()) return controller;
    }
    Log::Warning("No Audio Source Controller Available!");
    return nullptr;
}

void AudioManager::PlaySound(const SoundProperty& property, float volume) {
    if (property.type == SoundProperty::Type::ByName) return PlaySound(property.soundName, volume);
    PlaySound(property.soundAsset, volume);
}

void AudioManager::PlaySound(Symbol soundName, float volume) {
    const auto found = soundByName.find(soundName);
    if (found == soundByName.end()) return Log::Warning("Sound not found : {}", soundName.Text());
    PlaySound(*found->second, volume);
}

void AudioManager::PlaySound(const std::shared_ptr<SoundAsset>& asset, float volume) {
    if (!asset) return Log::Warning("SoundAsset null");
    // Asking for the sound's next command moves its sequence on, so a muted one-shot still uses up
    // its turn.
    PlaySound(asset->GetSound(), volume);
}

void AudioManager::PlaySound(const PlaySoundCommand& command, float volume) {
    AudioSourceController* controller = FindController(command.audioSourceName);
    // An entry at 0.5 in a layer at 0.8, played at 0.5, gives 0.2.
    const float volumeScale = command.Volume() * volume;
    if (!command.setAndPlay) return PlaySound(command.audioClip, controller, volumeScale);
    SetAndPlaySound(controller, command.audioClip, volumeScale, command.loop, command.pitch);
}

void AudioManager::PlaySound(const SharedClip& clip, float volumeScale) {
    if (mute) return;
    if (const auto* main = MainActiveAudioSourceController())
        main->GetAudioSource().PlayOneShot(clip, volumeScale);
}

void AudioManager::PlaySound(const SharedClip& clip, AudioSourceController* controller, float volumeScale) {
    PlaySound(clip, controller ? &controller->GetAudioSource() : nullptr, volumeScale);
}

void AudioManager::PlaySound(const SharedClip& clip, AudioSource* audioSource, float volumeScale) {
    if (!audioSource) return PlaySound(clip, volumeScale);
    if (!mute) audioSource->PlayOneShot(clip, volumeScale);
}

void AudioManager::SetAndPlaySound(AudioSourceController* controller, SharedClip clip, float volumeScale,
                                   bool loop, float pitch) {
    if (!controller) controller = MainActiveAudioSourceController();
    if (!controller) return;
    AudioSource& source = controller->GetAudioSource();
    source.clip = std::move(clip);
    source.SetLoop(loop);
    // The scales go to the controller, because its `LateUpdate` writes the source's volume and
    // pitch anew and would undo values set on the source here.
    controller->SetVolumeScale(volumeScale);
    controller->SetPitchScale(pitch);
    if (source.IsActiveAndEnabled()) {
        source.Play();
    } else {
        source.playOnWake = true;
    }
}

void AudioManager::Register(AudioSourceController& controller) {
    const std::string& name = controller.Object().Name();
    // The first controller keeps a contested name; the second can't be found by it.
    if (!audioSourceByNames.emplace(name, controller).second) {
        Log::Error("AudioManager : Register : two audio source controllers are named {}", name);
    }
}

void AudioManager::Unregister(AudioSourceController& controller) {
    // Matching the controller instead of its name keeps the first holder registered when a
    // namesake is destroyed.
    std::erase_if(audioSourceByNames, [&](const auto& entry) { return entry.second == &controller; });
}

void AudioManager::Wake() {
    if (!ClaimInstance()) return;
    // The map points into assets that the list keeps alive, so they must stay listed; of two with
    // one name, the first wins.
    for (const auto& asset : soundAssetsCallableByName) soundByName.emplace(asset->name, &asset->GetSound());
    SetMute(LastLaunchMute());
}

AudioSourceController* AudioManager::FindController(Symbol name) const {
    if (name.Empty()) return nullptr;
    if (const auto found = audioSourceByNames.find(name); found != audioSourceByNames.end())
        return found->second;
    Log::Warning("Audio source controller : {} not found.", name.Text());
    return nullptr;
}

}  // namespace coilrun
