/*
 * Holds a single flag, private to this file, that tells whether a custom challenge is running,
 * behind a getter and a setter.
 */
#include "gameplay/modes/challenge_status.h"

#include "engine/core/launch_state.h"

namespace coilrun {
namespace {

LaunchState<bool> customChallengeInProgress;

}  // namespace

bool ChallengeStatus::CustomChallengeInProgress() {
    return *customChallengeInProgress;
}

void ChallengeStatus::SetCustomChallengeInProgress(bool value) {
    *customChallengeInProgress = value;
}

}  // namespace coilrun
