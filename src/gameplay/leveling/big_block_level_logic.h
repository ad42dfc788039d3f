#pragma once

#include "gameplay/board/spawner_logic.h"

namespace coilrun {

/// The usual rhythm, except that a level ends with one big block worth the level's number.
class BigBlockLevelLogic : public BaseSpawnerLogic {
public:
    /// Empty lines after the big block, and before it.
    int lineBeforeEnd = 2;
    int securityLine = 2;

    void SetUp() override;
    void CreateNextLine() override;

private:
    bool hasFinalBlockSPanwed = false;
};

}  // namespace coilrun
