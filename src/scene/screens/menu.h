#pragma once

namespace coilrun {

class BallSnake;
class Widget;
struct Stage;

Widget Logo(Widget parent);
/// The logo and the hint, which the player's snake hangs above. Features add their own buttons to the menu.
void BuildMenu(const Stage& stage, BallSnake& player);
/// The sign at the bottom of a cover that a drag starts the run. The menu is built first.
void DragHint(Widget menu);

}  // namespace coilrun
