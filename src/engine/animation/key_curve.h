#pragma once

#include <initializer_list>
#include <vector>

namespace coilrun {

/// Tangents are slopes, in value per unit of time. Left flat, the curve eases into and out of the key.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A cubic Hermite curve through keys. Outside them it holds the nearest key's value; without any it is 0.
class KeyCurve {
public:
    KeyCurve() = default;
    KeyCurve(std::initializer_list<CurveKey> keys) : KeyCurve(std::vector(keys)) {}
    explicit KeyCurve(std::vector<CurveKey> keys);

    /// A curve that runs straight from key to key.
    static KeyCurve Straight(std::vector<CurveKey> keys);

    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return keys; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<CurveKey> keys;
};

}  // namespace coilrun
