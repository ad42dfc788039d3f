#pragma once

#include <string>

#include "engine/core/random.h"

namespace coilrun {

/// Names for the opponents of both races.
struct RandomNameGenerator {
    static constexpr float NumberedPlayerChance = 0.4f;
    static constexpr float UseSpaceChance = 0.75f;
    static constexpr float AddRandomNumberChance = 0.3f;
    static constexpr float ForceLowercaseChance = 0.25f;

    static std::string GenerateRandomName(Random& random);
};

}  // namespace coilrun
