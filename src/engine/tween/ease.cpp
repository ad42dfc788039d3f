/*
 * Turns a share of time into a share of the way. Only the In curves, the straight line and the
 * bounce have formulas of their own. The others call `Eased` again with an In curve, mirrored or
 * joined from two halves.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace coilrun {
namespace {

/// A fall, then three bounces that are each a quarter as high as the one before.
float Bounce(float t) {
    // The fall lasts 1 unit and the bounces 1, 0.5 and 0.25, which makes 2.75 in all. The first
    // bounce turns at 0.75, a quarter short of the end.
    const float x = t * 2.75f;
    const auto arc = [x](float top, float halfWidth) {
        return 1 + (x - top) * (x - top) - halfWidth * halfWidth;
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    // `TweenTrack::Show` compares the share with 1, so the ends must be exact.
    if (!(t > 0 && t < 1)) return Clamp01(t);
    // At 0.25, `OutQuad` gives 1 - 0.75 * 0.75 = 0.4375.
    const auto out = [&](Ease in) { return 1 - Eased(in, 1 - t, overshoot); };
    const auto inOut = [&](Ease in) {
        return t < 0.5f ? Eased(in, 2 * t, overshoot) / 2 : 1 - Eased(in, 2 - 2 * t, overshoot) / 2;
    };
    // clang-format off
    switch (ease) {
        case Ease::Linear:     return t;
        case Ease::InSine:     return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
        case Ease::OutSine:    return out(Ease::InSine);
        case Ease::InOutSine:  return inOut(Ease::InSine);
        case Ease::InQuad:     return t * t;
        case Ease::OutQuad:    return out(Ease::InQuad);
        case Ease::InOutQuad:  return inOut(Ease::InQuad);
        case Ease::InCubic:    return t * t * t;
        case Ease::OutCubic:   return out(Ease::InCubic);
        case Ease::InOutCubic: return inOut(Ease::InCubic);
        // Below 0 until `t` is about 0.63 with the default overshoot, so a share can leave the
        // range from 0 to 1.
        case Ease::InBack:     return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack:    return out(Ease::InBack);
        case Ease::InOutBack:  return inOut(Ease::InBack);
        case Ease::OutBounce:  return Bounce(t);
    }
    // clang-format on
    return t;
}

}  // namespace coilrun
