#pragma once

namespace coilrun {

struct Stage;

/// The menu's four tabs with their badges, and the line under the logo in the modes without levels.
void BuildModeMenu(const Stage& stage);
/// Picks the mode that the game opens in, behind a loading screen for a new player. Call it once the menu is
/// complete and all that listens for a change of mode has been built.
void BuildOpeningMode(const Stage& stage);

}  // namespace coilrun
