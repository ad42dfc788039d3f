#pragma once

#include "gameplay/board/spawner_logic.h"

namespace coilrun {

class DistanceMileStone;

/// The usual rhythm, which every so many lines opens into an empty stretch with a milestone in its middle.
class DistanceSpawnerLogic : public BaseSpawnerLogic {
public:
    /// Lines from one milestone to the next, and empty lines around each.
    int lineGapTrigger = 50;
    int lineGapDistance = 10;
    /// The one marker, which is moved from milestone to milestone.
    Ref<DistanceMileStone> mileStone;

    void CreateNextLine() override;

private:
    /// Empty lines still to come after the marker.
    int currentGap = 0;
};

}  // namespace coilrun
