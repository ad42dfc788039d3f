#pragma once

namespace coilrun {

struct Stage;

/// The offer to play a level as a boss level.
void BuildBossOffer(const Stage& stage);

}  // namespace coilrun
