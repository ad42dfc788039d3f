#pragma once

#include "engine/scene/component.h"

namespace coilrun {

class BallSnake;
class Camera;

/// How a snake stands before the run starts, where the scene gives it one: the snake asks it to lay its body,
/// and the camera asks it how far above the head to stand.
class CoverPose : public Component {
public:
    /// Lays the body for the frame in place of the trail; the snake has a head.
    virtual void LayBody(BallSnake& snake) const = 0;
    /// Camera y minus head y, from the one that the camera would keep without it.
    virtual float Lead(const BallSnake& snake, const Camera& camera, float lead) const = 0;
};

}  // namespace coilrun
