#pragma once

#include "kits/skin/skin_selector.h"
#include "scene/widgets/panels.h"

namespace coilrun {

class ChallengePopUp;
struct Stage;

struct ChallengeList {
    Page page;
    SkinSelectorsSpawner& entries;
    ChallengePopUp& popUp;
};

/// A page with a numbered block for each challenge, and the pop-up from which one is started.
ChallengeList BuildChallengeList(const Stage& stage, const SkinList& challenges);

}  // namespace coilrun
