/*
 * Places the marker by the remainder of the line number, and leaves lines outside the empty
 * stretch to the base rhythm.
 */
#include "gameplay/distance/distance_spawner_logic.h"

#include "gameplay/board/spawner.h"
#include "gameplay/distance/distance_mile_stone.h"

namespace coilrun {

void DistanceSpawnerLogic::CreateNextLine() {
    const int line = CurrentLineIndex();
    const int sinceMilestone = line % lineGapTrigger;
    const int halfGap = lineGapDistance / 2;
    if (sinceMilestone >= lineGapTrigger - halfGap) return CreateLine(LineType::EMPTY);

    if (sinceMilestone == 0) {
        currentGap = halfGap;
        mileStone->Object().SetPosition(GetSpawner().GetCellPosition(Columns() / 2, line));
        mileStone->SetUp(static_cast<float>(line));
    }
    if (currentGap <= 0) return BaseSpawnerLogic::CreateNextLine();
    --currentGap;
    CreateLine(LineType::EMPTY);
}

}  // namespace coilrun
