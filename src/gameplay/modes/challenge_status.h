#pragma once

#include "engine/core/event.h"

namespace coilrun {

/// What the board needs to know about challenges. The challenge manager keeps it up to date.
class ChallengeStatus {
public:
    static inline Event<> onChallengeStart;
    static inline Event<> onChallengeEnd;

    static bool CustomChallengeInProgress();
    static void SetCustomChallengeInProgress(bool value);
};

}  // namespace coilrun
