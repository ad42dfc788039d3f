#include "scene/sounds.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis.h"
#include "kits/audio/audio_manager.h"
#include "kits/audio/audio_source_controller.h"

namespace coilrun {
namespace {

/// The variants take turns, so that a sound that comes often plays a little tune.
std::shared_ptr<SoundAsset> LoadAsset(const char* name) {
    auto asset = std::make_shared<SoundSequenceAsset>();
    asset->name = name;
    asset->soundSequence.sounds.clear();
    for (const SharedClip& clip : LoadSound(fmt::format("sounds/{}.json", name))) {
        asset->soundSequence.sounds.push_back({{.audioClip = clip}});
    }
    return asset;
}

}  // namespace

void BuildAudio(SceneObject& parent) {
    SceneObject& audio = parent.AddChild("Audio");
    auto& manager = audio.Add<AudioManager>();
    for (const char* name : sounds::all) manager.soundAssetsCallableByName.push_back(LoadAsset(name));

    SceneObject& effects = audio.AddChild("Effects");
    effects.Add<AudioSource>();
    manager.defaultSoundAudioSources = {effects.Add<AudioSourceController>()};
}

void PlaySound(Symbol name, float volume) {
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(name, volume);
}

}  // namespace coilrun
