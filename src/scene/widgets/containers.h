#pragma once

#include "scene/widgets/widget.h"

namespace coilrun {

struct StackLook {
    float gap = 0;
};

/// These size themselves around their active children, and close up when one is hidden.
Widget Column(Widget parent, StackLook look = {});
Widget Row(Widget parent, StackLook look = {});

/// A viewport that fills its parent and has a `ScrollView`. Its `Part("Content")` hangs from the top.
Widget Scroller(Widget parent);

struct GridLook {
    int columns = 3;
    Vec2 cell{300};
    Vec2 gap{30};
    float padding = 20;
};

/// Makes a scroller's content a grid, and answers the content.
Widget ScrollingGrid(Widget scroller, const GridLook& look);

/// Fills the parent where no notch and no banner can cover it. The parent must cover the screen.
Widget SafeArea(Widget parent);

}  // namespace coilrun
