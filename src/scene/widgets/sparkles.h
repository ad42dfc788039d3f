#pragma once

#include <initializer_list>

#include "scene/widgets/widget.h"

namespace coilrun {

/// From the middle of the parent.
struct SparkleSpot {
    float x = 0;
    float y = 0;
    float size = 0;
};

/// A scatter of golden sparkles that twinkle, each at its own pace.
Widget Sparkles(Widget parent, std::initializer_list<SparkleSpot> spots);

}  // namespace coilrun
