#pragma once

namespace coilrun {

struct Stage;

/// What covers a run while it is paused for an ad.
void BuildAdBreak(const Stage& stage);

}  // namespace coilrun
