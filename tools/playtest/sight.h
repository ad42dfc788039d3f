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

/// The rows of the screen, in pixels from the bottom, where the board shows: below the strip that holds the
/// figures and above the banner.
struct Rows {
    float bottom = 0;
    float top = 0;
};
Rows SeenRows();
/// The same rows as heights on the board, in world units.
Rows SeenBoard();

}  // namespace coilrun
