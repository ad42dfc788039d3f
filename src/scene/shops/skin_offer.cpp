/*
 * Builds the pop-up that offers a skin of the block shop. One SkinUserSimple on the prize feeds
 * the display, the snake and the name, so setting its skin updates all three. The logic lives on a
 * system object of its own and is returned to the caller, which starts the offer.
 */
#include "scene/shops/skin_offer.h"

#include "kits/skin/skin_selector.h"
#include "progression/offers/skin_offer.h"
#include "scene/shops/shop_entries.h"
#include "scene/stage.h"
#include "scene/widgets/offer_pop_up.h"
#include "scene/widgets/snake_preview.h"

namespace coilrun {

UnlockSkinPopUpLogic& BuildSkinOffer(const Stage& stage, SkinSelectorsSpawner& blockShop) {
    const OfferCard offer = MakeOfferCard(stage.popUps, "SkinOffer", "SkinOffer.Title");
    Localised(offer.card.Part("Title"));

    auto& skin = offer.prize.Add<SkinUserSimple>();
    skin.skins.resize(1);
    auto& display = offer.prize.Add<UISkinDisplay>();
    display.skinUser = skin;
    SnakePreview(offer.prize, skin, {.ballSize = 100, .swimming = true}).At(anchor::centre, {0, 20});
    SkinName(offer.prize, skin, {.size = theme::buttonText, .color = theme::gold, .width = 600})
        .At(anchor::bottom, {0, 24});

    auto& logic = stage.System("Skin offer").Add<UnlockSkinPopUpLogic>();
    logic.popUp = offer.Animate<UnlockSkinPopUp>();
    logic.popUp->display = display;
    // BlockEntry adds its entries below the spawner's object, so this parent is where the logic
    // can find the skins to offer.
    logic.skinsButtonsParent = blockShop.Object();
    return logic;
}

}  // namespace coilrun
