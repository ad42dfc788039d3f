#include "scene/sounds.h"

#include <future>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis.h"
#include "kits/audio/audio_manager.h"
#include "kits/audio/audio_source_controller.h"

namespace coilrun {
namespace {

using Clips = std::vector<std::vector<SharedClip>>;

Clips Synthesise() {
    Clips clips;
    std::vector<float> levels;
    for (const char* name : sounds::all)
        clips.push_back(LoadSound(fmt::format("sounds/{}.json", name), levels));
    return clips;
}

/// Synthesising takes longer than anything else at launch, so it is done on a thread of its own while the
/// rest of the scene is built, and the sounds are handed over when the scene wakes.
class SoundMaker : public Component {
public:
    std::vector<std::shared_ptr<SoundSequenceAsset>> assets;
    std::shared_future<Clips> made;

    /// The variants take turns, so that a sound that comes often plays a little tune.
    void Wake() override {
        const Clips& clips = made.get();
        for (std::size_t i = 0; i < assets.size(); ++i) {
            for (const SharedClip& clip : clips[i])
                assets[i]->soundSequence.sounds.push_back({{.audioClip = clip}});
        }
    }
};

}  // namespace

void BuildAudio(SceneObject& parent) {
    SceneObject& audio = parent.AddChild("Audio");
    auto& maker = audio.Add<SoundMaker>();
    maker.made = std::async(std::launch::async, Synthesise);
    auto& manager = audio.Add<AudioManager>();
    for (const char* name : sounds::all) {
        auto& asset = maker.assets.emplace_back(std::make_shared<SoundSequenceAsset>());
        asset->name = name;
        asset->soundSequence.sounds.clear();
        manager.soundAssetsCallableByName.push_back(asset);
    }

    SceneObject& effects = audio.AddChild("Effects");
    effects.Add<AudioSource>();
    manager.defaultSoundAudioSources = {effects.Add<AudioSourceController>()};
}

void PlaySound(Symbol name, float volume) {
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(name, volume);
}

}  // namespace coilrun
