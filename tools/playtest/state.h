#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "playtest/player.h"

namespace coilrun {

/// Every field of the `state` command, or only the one named.
Json ReadState(const Player& player, std::string_view only = {});

/// Throws when the comparison fails. `has` and `lacks` look into lists, the keys of objects, and texts.
/// A list has another list when it holds its items in that order.
void Expect(const Player& player, const std::string& pointer, std::string_view comparison,
            const Json& wanted);

}  // namespace coilrun
