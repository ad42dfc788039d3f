#pragma once

#include <string>

namespace coilrun {

class Bonus;

/// Fills an upgrade from its entry in "upgrades.json". A missing or malformed entry is logged as an error,
/// and leaves an upgrade without levels, which cannot be bought.
void ReadUpgrade(const std::string& entry, Bonus& bonus);

}  // namespace coilrun
