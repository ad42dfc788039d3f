#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/symbol.h"

namespace coilrun {

class SoundAsset;

/// A volume shared by many sounds, such as all effects.
struct SoundLayer {
    std::shared_ptr<SoundLayer> parent;
    float volume = 1;

    float EffectiveVolume() const { return parent ? volume * parent->EffectiveVolume() : volume; }
};

/// One play of one clip.
struct PlaySoundCommand {
    SharedClip audioClip;
    float volume = 1;
    /// Replaces the source's own clip, where a one-shot would overlap it.
    bool setAndPlay = false;
    Symbol audioSourceName;
    bool loop = false;
    float pitch = 1;
    std::shared_ptr<SoundLayer> soundlayer;
    /// Played instead when there is no clip.
    std::shared_ptr<SoundAsset> fallbackSoundAsset;

    float Volume() const { return soundlayer ? volume * soundlayer->EffectiveVolume() : volume; }
    /// Resets everything but the layer.
    void Clear() { *this = {.soundlayer = soundlayer}; }
};

/// Something that says what to play each time it is played.
class Sound {
public:
    virtual ~Sound() = default;

    virtual void UpdatePlaySoundCommand(PlaySoundCommand& command) = 0;

    const PlaySoundCommand& NextPlaySoundCommand();
    const PlaySoundCommand& LastPlaySoundCommand() const { return playSoundCommand; }

private:
    PlaySoundCommand playSoundCommand;
};

enum class ESoundSequenceType { Sequential, Shuffle, Random };

/// Plays another of its entries each time.
class SoundSequence : public Sound {
public:
    struct Entry {
        PlaySoundCommand sound;
    };

    ESoundSequenceType sequenceType = ESoundSequenceType::Sequential;
    std::vector<Entry> sounds = std::vector<Entry>(1);
    /// For entries that name none; so is `soundLayer`.
    Symbol audioSourceName;
    float masterVolume = 1;
    std::shared_ptr<SoundLayer> soundLayer;

    void UpdatePlaySoundCommand(PlaySoundCommand& command) override;

private:
    int NextIndex(int count);
    int NextShuffledIndex();

    int currentIndex = 0;
    std::vector<int> shuffledIndices;
    std::size_t currentShuffleIndex = 0;
};

/// A named sound that the scene shares.
class SoundAsset {
public:
    virtual ~SoundAsset() = default;

    virtual Sound& GetSound() = 0;

    Symbol name;
};

class SoundSequenceAsset : public SoundAsset {
public:
    Sound& GetSound() override { return soundSequence; }

    SoundSequence soundSequence;
};

/// How a component refers to its sound.
struct SoundProperty {
    enum class Type { Asset, ByName };

    Type type = Type::Asset;
    std::shared_ptr<SoundAsset> soundAsset;
    Symbol soundName;

    static SoundProperty Named(Symbol name) { return {.type = Type::ByName, .soundName = name}; }

    bool Valid() const { return type == Type::ByName || soundAsset; }
    std::string ToString() const;
};

}  // namespace coilrun
