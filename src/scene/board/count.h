#pragma once

namespace coilrun {

class WorldText;

/// Keeps a count of balls, which rides over its head, in view, and in versus off the other counts, the
/// pickups' and the blocks' numbers, moving it the least that clears them.
void KeepCountInTheClear(WorldText& count);

}  // namespace coilrun
