#pragma once

namespace coilrun {

struct Stage;

/// The challenges of "skins/challenges.json", their screens and their manager. Build it after everything that
/// takes part in a run: the manager makes the first load as it starts, and after a death in a challenge it
/// loads again, so it must hear of the game over after all who want the run's score.
void BuildChallenges(const Stage& stage);

}  // namespace coilrun
