#pragma once

#include "kits/ui/shine_sweep.h"
#include "scene/widgets/widget.h"

namespace coilrun {

/// A glint of the parent's height that crosses it while the answer's object is active.
ShineSweep& Shine(Widget parent, float height, float opacity = 1);

}  // namespace coilrun
