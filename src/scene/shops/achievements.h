#pragma once

namespace coilrun {

struct Stage;

/// The lifetime counters, and the pop-up that tells a locked skin's mission.
void BuildAchievements(const Stage& stage);

}  // namespace coilrun
