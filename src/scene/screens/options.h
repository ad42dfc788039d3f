#pragma once

namespace coilrun {

struct Stage;

/// Sound, haptics and privacy, behind a button in the corner of the menu.
void BuildOptions(const Stage& stage);

}  // namespace coilrun
