#pragma once

#include "engine/scene/scene.h"
#include "scene/skins/skin_library.h"

namespace coilrun {

/// Logs as an error each item of the rules, `rules` and the skins of the library that inherit from it, that
/// nothing in the scene reads: such an item would change nothing. The readers are the scene's applicators, by
/// their names and kinds, and the few parts that look an item up for themselves.
void ReportUnreadRules(const Scene& scene, const SkinLibrary& library, const Skin& rules);

}  // namespace coilrun
