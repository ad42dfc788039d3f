#pragma once

namespace coilrun {

struct Stage;

/// The logo, the best score and the hint. Features add their own buttons to the menu.
void BuildMenu(const Stage& stage);

}  // namespace coilrun
