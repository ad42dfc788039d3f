/*
 * Sorts keys by time and blends each neighbouring pair with a cubic, which turns into a straight
 * line when both facing tangents equal the slope between the keys.
 */
#include "engine/animation/key_curve.h"

#include <algorithm>
#include <utility>

namespace coilrun {

KeyCurve::KeyCurve(std::vector<CurveKey> unsorted) : keys(std::move(unsorted)) {
    std::ranges::stable_sort(keys, {}, &CurveKey::time);
}

KeyCurve KeyCurve::Straight(std::vector<CurveKey> keys) {
    KeyCurve curve(std::move(keys));
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        CurveKey& left = curve.keys[i - 1];
        CurveKey& right = curve.keys[i];
        const float span = right.time - left.time;
        // Keys that share a time get a flat tangent here, as their span of 0 cannot be divided by.
        left.outTangent = right.inTangent = span > 0 ? (right.value - left.value) / span : 0;
    }
    return curve;
}

float KeyCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than the time, so the span below is above 0 and the last of
    // several keys at one time wins.
    const auto right = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (right == keys.begin()) return keys.front().value;
    if (right == keys.end()) return keys.back().value;

    const CurveKey& left = right[-1];
    const float span = right->time - left.time;
    const float t = (time - left.time) / span;
    const float rest = 1 - t;
    // Straight keys (0, 0) and (2, 4) have slope 2: at time 0.5 this gives 0.625 + 0.375 = 1.
    return left.value + (right->value - left.value) * t * t * (3 - 2 * t) +
           span * t * rest * (left.outTangent * rest - right->inTangent * t);
}

}  // namespace coilrun
