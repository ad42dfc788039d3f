#pragma once

namespace coilrun {

struct Stage;

/// The streak's gauge, low on the left of the menu.
void BuildWinStreak(const Stage& stage);

}  // namespace coilrun
