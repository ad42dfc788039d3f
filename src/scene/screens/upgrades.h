#pragma once

namespace coilrun {

struct Stage;

/// The upgrades of "upgrades.json", their screen before a run and their offer after one.
void BuildUpgrades(const Stage& stage);

}  // namespace coilrun
