#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

/// Swaps objects for copies of a model while a scene is being authored.
namespace coilrun::ReplaceByUtility {

/// The copy takes the replaced object's name, activity and place, and its scale unless `scaleOverride` keeps
/// the model's. Null when either is missing.
SceneObject* ReplaceBy(SceneObject* replaced, const SceneObject* model, bool scaleOverride);

/// Appends the copies to `created` when that is given.
void ReplaceBy(std::span<SceneObject* const> replaced, const SceneObject* model,
               std::vector<SceneObject*>* created, bool scaleOverride);

}  // namespace coilrun::ReplaceByUtility
