#pragma once

namespace coilrun {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

/// Makes the back easings swing a tenth of the way past their end.
inline constexpr float defaultOvershoot = 1.70158f;

/// The share of the way covered at share `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t, float overshoot = defaultOvershoot);

}  // namespace coilrun
