#pragma once

namespace coilrun {

class SkinList;
class SkinSelectorsSpawner;
struct Stage;

/// The entries of each shop are below its spawner's object.
struct SkinShops {
    SkinSelectorsSpawner& grid;
    SkinSelectorsSpawner& blocks;
};

/// The menu's button and the page with both shops. The grid lists every snake, and the block shop those that
/// have a "SkinCost". It needs the wallet and the board.
SkinShops BuildSkinShops(const Stage& stage, const SkinList& snakes);

}  // namespace coilrun
