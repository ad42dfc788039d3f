#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace coilrun {

/// Synthesises the sound that an asset describes, one clip for each of its variants. A broken file is logged
/// and gives none. The format is in assets/sounds/README.md.
std::vector<SharedClip> LoadSound(std::string_view path);
/// The same, with `levels` as room to work in: one kept across many sounds leaves no hole in the heap for
/// each.
std::vector<SharedClip> LoadSound(std::string_view path, std::vector<float>& levels);

}  // namespace coilrun
