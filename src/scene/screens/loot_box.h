#pragma once

namespace coilrun {

class SkinSelectorsSpawner;
struct Stage;

/// The box on the menu's left shelf, and the pop-up with the skin that it gave.
void BuildLootBox(const Stage& stage, SkinSelectorsSpawner& gridShop);

}  // namespace coilrun
