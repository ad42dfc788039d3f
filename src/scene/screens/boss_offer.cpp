/*
 * Builds the boss level's offer from the common offer card, then hands its parts to the pop-up
 * component, and that to the logic on a system object. The card only supplies widgets; the pop-up
 * is given the buttons, the fade and the turning rays.
 */
#include "scene/screens/boss_offer.h"

#include "features/boss_level/boss_level_logic.h"
#include "features/boss_level/boss_level_popup.h"
#include "kits/ui/utility_extensions.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/offer_pop_up.h"
#include "scene/widgets/sparkles.h"

namespace coilrun {

void BuildBossOffer(const Stage& stage) {
    const OfferCard offer = MakeOfferCard(stage.popUps, "BossOffer", "Boss level!", "Take it on");
    offer.rays.Get<Image>().color = theme::rose.WithAlpha(0.45f);
    Art(offer.prize, Sprite("boss"), {440, 440}).At(anchor::centre, {0, 20});
    Sparkles(offer.prize, {{-270, 190, 70}, {260, 230, 54}, {290, -90, 76}, {-255, -150, 48}});
    Aside(offer.card, "Play this level in the boss's lair", 720).At(anchor::bottom, {0, 385});

    auto& popUp = offer.root.Fadeable().Add<BossLevelPopup>();
    // The offer starts unseen. `Fadeable` has to come before this, as the canvas group is read
    // here.
    popUp.Canvas = UtilityExtensions::SetVisibility(offer.root.Get<CanvasGroup>(), false);
    popUp.AcceptButton = offer.get;
    popUp.DenyButton = offer.no;
    // A fade of its own lets the refusal come in 1.5 s later than the rest.
    popUp.DenyButtonCanvas = offer.no.Fadeable();
    popUp.DenyButtonDelay = 1.5f;
    popUp.RotateShine = offer.rays;
    popUp.RotateSpeed = 40;

    stage.System("Boss level").Add<BossLevelLogic>().Popup = popUp;
}

}  // namespace coilrun
