#pragma once

#include "scene/skins/skin_item_kinds.h"

namespace coilrun {

/// "speedMode" and "orientation".
SkinItemKinds TuningSkinItemKinds();

}  // namespace coilrun
