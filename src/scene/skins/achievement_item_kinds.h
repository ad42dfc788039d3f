#pragma once

#include "scene/skins/skin_item_kinds.h"

namespace coilrun {

/// "achievement".
SkinItemKinds AchievementSkinItemKinds();

}  // namespace coilrun
