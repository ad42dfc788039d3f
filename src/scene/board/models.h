#pragma once

namespace coilrun {

class SceneObject;

/// The models of everything that every mode puts on the board, each with its pool.
void BuildPools(SceneObject& pools);

}  // namespace coilrun
