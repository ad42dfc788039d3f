#pragma once

#include "scene/skins/skin_item_kinds.h"
#include "scene/skins/skin_library.h"

namespace coilrun {

/// Builds the skins of every JSON file in the assets' "skins" folder, whose README gives the format. A
/// malformed file or entry is logged as an error and left out, and so is an entry whose parent was.
void LoadSkins(SkinLibrary& library, const SkinItemKinds& kinds);

}  // namespace coilrun
