#pragma once

namespace coilrun {

class DistanceMileStone;
struct Stage;

/// The line across the board that marks a distance.
DistanceMileStone& BuildMileStone(const Stage& stage);
/// The distance climbed, over the score.
void BuildDistanceMeter(const Stage& stage);

}  // namespace coilrun
