/*
 * Subscribes to whichever click events its object offers and hands the sound to the audio manager
 * on a click.
 */
#include "kits/audio/play_sound_on_click.h"

#include "engine/ui/ui_button.h"
#include "kits/audio/audio_manager.h"
#include "kits/button/button.h"

namespace coilrun {

void PlaySoundOnClick::Wake() {
    if (auto* button = Object().Get<UIButton>()) button->onClick.Subscribe(this, &PlaySoundOnClick::OnClick);
    if (auto* uniButton = Object().Get<Button>())
        uniButton->onClick.Subscribe(this, &PlaySoundOnClick::OnClick);
}

void PlaySoundOnClick::OnClick() const {
    // A sound by name always counts as valid, so an unknown name is reported by the manager
    // instead.
    if (!sound.Valid())
        return Log::Warning("Sound not valid : {} Played by {}", sound.ToString(), Describe());
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(sound);
}

}  // namespace coilrun
