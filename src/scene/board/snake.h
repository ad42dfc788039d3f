#pragma once

#include "engine/scene/scene_object.h"

namespace coilrun {

class BallSnake;

struct SnakeParts {
    BallSnake& snake;
    /// Stays on the head: labels go below this object.
    SceneObject& overhead;
};

/// Makes the object a snake with its fury, boost and ball counter. The caller gives it its input.
SnakeParts BuildSnake(SceneObject& object);

}  // namespace coilrun
