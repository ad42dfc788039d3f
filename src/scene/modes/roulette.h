#pragma once

namespace coilrun {

struct Stage;

/// The bonus block's roulette: its manager, its rewards and its panel under the score.
void BuildRoulette(const Stage& stage);

}  // namespace coilrun
