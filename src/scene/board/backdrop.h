#pragma once

namespace coilrun {

class Camera;

/// What lies behind the board: a fade, the lanes, and a faint motif that drifts by. The board's skin gives
/// the colours "Background", "BackgroundBottom" and "Motif", and the sprite "Motif".
void BuildBackdrop(Camera& camera);

}  // namespace coilrun
