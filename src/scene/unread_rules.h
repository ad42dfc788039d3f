#pragma once

#include "engine/scene/scene.h"
#include "scene/skins/skin_library.h"

namespace coilrun {

/// Logs as an error each item of the rules, `rules` and the skins of the library that inherit from it, that
/// nothing reads: such an item would change nothing. The readers are the scene's applicators and the
/// program's `LookedUpItem`s, by their names and kinds; an item that they read under its name as another kind
/// is told which.
void ReportUnreadRules(const Scene& scene, const SkinLibrary& library, const Skin& rules);

}  // namespace coilrun
