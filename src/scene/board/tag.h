#pragma once

#include "engine/core/color.h"

namespace coilrun {

class BallSnake;
class SceneObject;

/// The name and the placement of a versus snake, over its count of balls. It goes below `parent`, which
/// follows the head.
void AddTag(SceneObject& parent, BallSnake& snake, Color placeColor);

}  // namespace coilrun
