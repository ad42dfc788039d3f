/*
 * Works out what a sound plays next. `NextPlaySoundCommand` has the sound refill its one stored
 * command, which a sequence does by picking an entry, or that entry's fallback, and filling gaps
 * with its own settings. The position in the sequence persists between plays, so users of a shared
 * asset advance it together.
 */
#include "kits/audio/sound.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/core/random_utility.h"

namespace coilrun {

// The reference is to the stored command, which the next call overwrites.
const PlaySoundCommand& Sound::NextPlaySoundCommand() {
    UpdatePlaySoundCommand(playSoundCommand);
    return playSoundCommand;
}

void SoundSequence::UpdatePlaySoundCommand(PlaySoundCommand& command) {
    command.Clear();
    if (sounds.empty()) return;
    currentIndex = NextIndex(static_cast<int>(sounds.size()));
    const PlaySoundCommand& entry = sounds[static_cast<std::size_t>(currentIndex)].sound;
    if (!entry.audioClip && entry.fallbackSoundAsset) {
        // The fallback advances its own sequence and applies its own master volume; both masters
        // then count, so 0.5 and 0.5 give 0.25.
        entry.fallbackSoundAsset->GetSound().UpdatePlaySoundCommand(command);
    } else {
        command = {.audioClip = entry.audioClip,
                   .volume = entry.volume,
                   .setAndPlay = entry.setAndPlay,
                   .audioSourceName = entry.audioSourceName,
                   .loop = entry.loop,
                   .soundlayer = entry.soundlayer};
    }
    if (command.audioSourceName.Empty()) command.audioSourceName = audioSourceName;
    if (!command.soundlayer) command.soundlayer = soundLayer;
    command.volume *= masterVolume;
}

int SoundSequence::NextIndex(int count) {
    if (sequenceType == ESoundSequenceType::Random) return Random::Looks().Range(0, count);
    return sequenceType == ESoundSequenceType::Shuffle ? NextShuffledIndex() : (currentIndex + 1) % count;
}

int SoundSequence::NextShuffledIndex() {
    // With three entries, three calls use up one order and the fourth shuffles again; so does a
    // changed number of entries.
    if (shuffledIndices.size() != sounds.size() || currentShuffleIndex >= shuffledIndices.size()) {
        shuffledIndices.resize(sounds.size());
        std::iota(shuffledIndices.begin(), shuffledIndices.end(), 0);
        RandomUtility::Shuffle(shuffledIndices);
        currentShuffleIndex = 0;
    }
    return shuffledIndices[currentShuffleIndex++];
}

std::string SoundProperty::ToString() const {
    if (type == Type::ByName) return "[SoundProperty] Type : ByName Sound Name : " + soundName.Text();
    return "[SoundProperty] Type : Asset Sound Asset : " + (soundAsset ? soundAsset->name.Text() : "");
}

}  // namespace coilrun
