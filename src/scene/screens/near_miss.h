#pragma once

namespace coilrun {

struct Stage;

/// The word that flashes where the snake has just slipped past a block.
void BuildNearMiss(const Stage& stage);

}  // namespace coilrun
