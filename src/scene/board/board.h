#pragma once

#include "scene/board/snake.h"

namespace coilrun {

class SpawnerLogicSelector;
struct Stage;

/// What the modes build on.
struct Board {
    /// The parent of the pools and their models, for `AddPool`.
    SceneObject& pools;
    /// Only its legacy slot is filled.
    SpawnerLogicSelector& logics;
    SnakeParts player;
};

/// The world of a run: its managers and their tuning, the pools, the player's snake, the camera, the
/// generator and their sounds. It needs the run and the skins.
Board BuildBoard(const Stage& stage);

}  // namespace coilrun
