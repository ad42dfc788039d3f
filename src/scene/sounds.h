#pragma once

#include <array>

#include "engine/core/symbol.h"

namespace coilrun {

class SceneObject;

/// The names of the game's sounds, each described by "sounds/<name>.json".
namespace sounds {
inline constexpr const char* click = "click";
inline constexpr const char* hit = "hit";
inline constexpr const char* blockBurst = "block_burst";
inline constexpr const char* pickup = "pickup";
inline constexpr const char* fury = "fury";
inline constexpr const char* levelDone = "level_done";
inline constexpr const char* death = "death";
inline constexpr const char* unlock = "unlock";

inline constexpr std::array all{click, hit, blockBurst, pickup, fury, levelDone, death, unlock};
}  // namespace sounds

/// Adds the audio manager and its source, with all of `sounds` callable by name.
void BuildAudio(SceneObject& parent);

/// Plays one of `sounds`; nothing in a scene without audio.
void PlaySound(Symbol name, float volume = 1);

}  // namespace coilrun
