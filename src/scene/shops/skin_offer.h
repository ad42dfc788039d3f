#pragma once

namespace coilrun {

class SkinSelectorsSpawner;
class UnlockSkinPopUpLogic;
struct Stage;

/// The pop-up that gives a skin of the block shop for a video. Something else must ask it to show.
UnlockSkinPopUpLogic& BuildSkinOffer(const Stage& stage, SkinSelectorsSpawner& blockShop);

}  // namespace coilrun
