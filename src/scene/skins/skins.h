#pragma once

#include "engine/scene/scene.h"
#include "kits/skin/skin_user.h"
#include "scene/skins/skin_library.h"

namespace coilrun {

struct SceneSkins {
    SkinLibrary& library;
    SkinManager& manager;
};

/// Loads the shipped skins and adds the `SkinManager`, wearing the first board, the first snake and the
/// normal rules. The snake that the player chose is put back at start. Call it before adding anything that
/// has a look.
SceneSkins BuildSkins(Scene& scene);

}  // namespace coilrun
