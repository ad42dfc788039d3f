#pragma once

namespace coilrun {

struct Stage;

/// The run's score.
void BuildHud(const Stage& stage);

}  // namespace coilrun
