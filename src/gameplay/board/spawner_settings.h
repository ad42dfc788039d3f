#pragma once

#include "engine/scene/singleton.h"

namespace coilrun {

/// The bounds of block and ball values for every line logic, and the tuning of the legacy one.
class SpawnerSettings : public Component, public Singleton<SpawnerSettings> {
public:
    struct StartingPhase {
        /// The lines of the warm-up, and the balls among them.
        int intervalHeight = 5;
        int ballCount = 3;
    };
    struct SecondPhase {
        /// Empty lines after the warm-up's barrage.
        int intervalHeight = 3;
    };

    bool useWarmupPhases = true;
    /// A drawn block is never left out.
    bool forbidBarrageHole = false;
    StartingPhase startingPhase;
    SecondPhase secondPhase;
    /// Ball lines between two block lines.
    int intervalHeightMin = 1;
    int intervalHeightMax = 3;
    float intervalBallProbability = 0.1f;
    /// The upper bound is excluded.
    int minBallValue = 1;
    int maxBallValue = 5;
    /// Block lines between two barrages.
    int barragePeriodMin = 2;
    int barragePeriodMax = 4;
    int blockLineCountMin = 1;
    int blockLineCountMax = 3;
    int minBlockValue = 1;
    int maxBlockValue = 20;
    /// Shares of the shortest snake that bound a barrage's passable block and the blocks of an easy line.
    float minBarrageBlockValueFactor = 0.5f;
    float minFirstAndLastBlockLineValueFactor = 0.25f;
    float barProbability = 0.2f;
    /// Skins set it, but no line logic heeds it.
    bool disableBallItem = false;
    bool disableBar = false;
    bool disableSnakeAI = false;

private:
    void Wake() override { ClaimInstance(); }
};

}  // namespace coilrun
