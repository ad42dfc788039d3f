#pragma once

namespace coilrun {

class SkinSelectorsSpawner;
struct Stage;

/// The gameplay variants of the local A/B tests. Call it after the board and before `BuildLocalTests`.
void BuildABVariants(const Stage& stage, SkinSelectorsSpawner& blockShop);

}  // namespace coilrun
