#pragma once

namespace coilrun {

class PointFx;

/// Moves a kill's points, as they rise, to the first place near the kill that touches no block and no figure
/// that must be read, so that "+5" is never read as part of another number.
void KeepPointsInTheClear(PointFx& points);

}  // namespace coilrun
