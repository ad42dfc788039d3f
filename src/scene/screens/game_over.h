#pragma once

namespace coilrun {

struct Stage;

/// The result of a run, and the offer to continue it.
void BuildGameOver(const Stage& stage);

}  // namespace coilrun
