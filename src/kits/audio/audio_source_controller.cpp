/*
 * Ties an audio source to the manager: waking registers the controller, and destruction removes
 * it. In between, `LateUpdate` recomputes the source's volume and pitch from the set-and-play
 * scales, the animated percentages and the base values. Changes made to them straight on the
 * source therefore don't last.
 */
#include "kits/audio/audio_source_controller.h"

#include "engine/audio/audio_source.h"
#include "kits/audio/audio_manager.h"

namespace coilrun {

AudioSource& AudioSourceController::GetAudioSource() const {
    // Until `Wake` has stored the source, it is looked up on the object.
    return audioSource ? *audioSource : Object().Require<AudioSource>();
}

void AudioSourceController::Wake() {
    audioSource = GetAudioSource();
    if (!AudioManager::Instance()) return Log::Error("{} woke before the audio manager", Describe());
    AudioManager::Instance()->Register(*this);
}

void AudioSourceController::LateUpdate() {
    if (const AudioManager* manager = AudioManager::Instance()) audioSource->SetMute(manager->Mute());
    audioSource->SetVolume(volumeScale * animatedVolumePercent * notAnimatable.baseVolume);
    audioSource->SetPitch(pitchScale * animatedPitchPercent * notAnimatable.basePitch);
}

void AudioSourceController::OnDestroy() {
    if (AudioManager* manager = AudioManager::Instance()) manager->Unregister(*this);
}

Editor_PreviewSoundController& Editor_PreviewSoundController::Create(AudioSource& audioSource) {
    auto& preview = audioSource.Object().Add<Editor_PreviewSoundController>();
    preview.watchedAudioSource = audioSource;
    return preview;
}

void Editor_PreviewSoundController::LateUpdate() {
    // The whole object goes, so the source needs one of its own and must be playing by the first
    // `LateUpdate`.
    if (!watchedAudioSource || !watchedAudioSource->IsPlaying()) Object().DestroyNow();
}

}  // namespace coilrun
