#pragma once

namespace coilrun {

struct Stage;

/// Resolution, frame rate, the back key, haptics and the language.
void BuildApplication(const Stage& stage);
/// The state machine of a run, with its mode, score and continue, and the press that starts and restarts it.
void BuildRun(const Stage& stage);

}  // namespace coilrun
