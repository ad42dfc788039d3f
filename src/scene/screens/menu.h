#pragma once

namespace coilrun {

class Widget;
struct Stage;

Widget Logo(Widget parent);
/// The logo and the hint. Features add their own buttons to the menu.
void BuildMenu(const Stage& stage);
/// The sign at the bottom of a cover that a drag starts the run.
void DragHint(Widget menu);

}  // namespace coilrun
