#pragma once

#include "scene/skins/skin_item_kinds.h"

namespace coilrun {

/// Reads the kind "goal". Beside the goal, the skin gets the picture of its kind as the sprite "GoalIcon".
SkinItemBase& ReadGoal(SceneObject& skin, const Json& value);

}  // namespace coilrun
