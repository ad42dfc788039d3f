#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

// What can be seen on the screen of a running game, and what a finger can reach there.

namespace coilrun {

/// The controls that a press would reach now, or would after scrolling their list.
std::vector<SceneObject*> ReachableControls();
/// The reachable control of that name; else the one reachable control inside an object of that name, such as
/// a challenge's tile by the challenge's name; else null.
SceneObject* FindControl(std::string_view name);
/// A screen point where the control is on top.
std::optional<Vec2> PointToPress(const SceneObject& control);

/// Without markup.
std::vector<std::string> VisibleTexts();

}  // namespace coilrun
