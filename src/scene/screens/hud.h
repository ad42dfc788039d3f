#pragma once

namespace coilrun {

struct Stage;
class Widget;

/// The run's score, in a strip at the top of the screen. The board is seen only from under the strip, so no
/// block or rival hides behind a figure.
void BuildHud(const Stage& stage);

/// Makes the strip reach below a figure of the run's screen whenever it shows. The figure hangs from the top
/// of `stage.hud`.
void HoldInStrip(Widget figure);

}  // namespace coilrun
