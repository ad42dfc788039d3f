#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace coilrun {

/// Matches a vector within a small distance of another.
template <class Vector>
auto Near(Vector expected, float tolerance = 1e-3f) {
    const auto distance = [expected](Vector actual) { return glm::distance(actual, expected); };
    return testing::ResultOf("distance from the expected vector", distance, testing::Le(tolerance));
}

}  // namespace coilrun
