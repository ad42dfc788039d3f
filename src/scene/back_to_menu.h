#pragma once

namespace coilrun {

struct Stage;

/// The choice of one offer at each return to the menu. Call it after the offers, the rating box and whatever
/// else opens at a restart.
void BuildBackToMenu(const Stage& stage);

}  // namespace coilrun
