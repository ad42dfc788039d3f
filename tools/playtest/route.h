#pragma once

namespace coilrun {

// Where the bots want the player's head, as a world x, going by what is on the screen.

/// On the way that gains the most balls and loses the fewest, unless a challenge asks otherwise.
float CarefulGoal();
/// Under the dearest of the next blocks.
float RecklessGoal();

}  // namespace coilrun
