/*
 * Sends a component's sound to the audio manager, on a call or while `playSound` is raised, unless
 * the animator's direction rules it out.
 */
#include "kits/audio/animation_event_play_sound.h"

#include "engine/animation/animator.h"
#include "kits/audio/audio_manager.h"

namespace coilrun {

void AnimationEvent_PlaySound::PlaySoundByAsset(const std::shared_ptr<SoundAsset>& asset) const {
    if (asset) PlayIfAllowed({.soundAsset = asset});
}

void AnimationEvent_PlaySound::Wake() {
    if (!animator) animator = Object().Get<Animator>();
}

void AnimationEvent_PlaySound::Update() {
    // One raising plays once, and lowering the flag rearms it; a play that the filter refuses is
    // tried again next frame.
    soundPlayed = playSound && (soundPlayed || PlayIfAllowed(sound));
}

bool AnimationEvent_PlaySound::PlayIfAllowed(const SoundProperty& played) const {
    const float speed = animator ? animator->Speed() : 1;
    // A speed of 0 passes both filters.
    if (playFilter == PlayFilter::DontPlayInReverse && speed < 0) return false;
    if (playFilter == PlayFilter::PlayOnlyInReverse && speed > 0) return false;
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(played);
    return true;
}

}  // namespace coilrun
