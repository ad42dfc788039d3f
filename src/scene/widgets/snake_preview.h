#pragma once

#include "scene/widgets/widget.h"

namespace coilrun {

class SkinUserBase;

struct SnakePreviewLook {
    /// A ball's width at scale 1. The snake is about `balls` of these tall and 2.5 wide.
    float ballSize = 60;
    /// At the usual spacing; a skin that packs its balls closer shows more in the same length.
    int balls = 5;
    bool swimming = false;
};

/// A curved snake, centred on its widget, that always shows what the user wears.
Widget SnakePreview(Widget parent, SkinUserBase& user, const SnakePreviewLook& look = {});

}  // namespace coilrun
