/*
 * Builds the loot box's button on the menu's shelf and the pop-up that presents the skin won, then
 * joins both to the logic. The logic sits on a system object tied to a cohort and receives the
 * display, the pop-up and the parent of the skin selectors. The button and the pop-up are built
 * whatever the cohort, and both start hidden.
 */
#include "scene/screens/loot_box.h"

#include "features/loot_box/loot_box_display.h"
#include "features/loot_box/loot_box_logic.h"
#include "features/loot_box/loot_box_popup.h"
#include "kits/skin/skin_selector.h"
#include "kits/ui/utility_extensions.h"
#include "scene/cohort_gate.h"
#include "scene/shops/shop_entries.h"
#include "scene/sounds.h"
#include "scene/stage.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/offer_pop_up.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/snake_preview.h"

namespace coilrun {
namespace {

LootBoxDisplay& ShelfBox(Widget shelf) {
    // The shelf lays out the place, which leaves the button free to move in it.
    const Widget place = Node(shelf, "Loot box", {190, 190}).Hidden();
    const Widget button = OfferingVideo(ShelfButton(place, "Menu.LootBox"));
    const Widget face = button.Part("Face");
    Art(face, Sprite("loot_box"), {132, 132});
    Icon(Pill(face, {72, 56}, theme::mint).At(anchor::bottomRight, {-26, 22}), "video", 44, theme::ink);

    // The display sits on the place, which the shelf lays out, but moves and listens to the button
    // inside it.
    auto& display = place.Add<LootBoxDisplay>();
    display.Button = button;
    display.Rect = button;
    return display;
}

void Prize(Widget card, LootBoxPopup& popUp) {
    const Widget prize = Node(card, "Prize").At(anchor::centre, {0, 50});
    // Only the large rays are handed to the pop-up. The smaller ones are turned by 15 degrees, so
    // that the beams of the two do not line up.
    popUp.Rays_Outer = LightRays(prize, 740);
    LightRays(prize, 440).Object().SetLocalAngle(15);

    // The preview and the name both read this one skin user, so they show the same skin.
    auto& skin = prize.Add<SkinUserLootbox>();
    SnakePreview(prize, skin, {.ballSize = 100, .swimming = true});
    SkinName(card, skin, {.size = theme::buttonText, .color = theme::gold, .width = 600})
        .At(anchor::bottom, {0, 275});
}

// Returns the pop-up still hidden, with its card, prize and closing button in place.
LootBoxPopup& Reward(Widget layer) {
    const Widget shade = Shade(layer).Named("Loot box reward").Fadeable().Hidden();
    const Widget card = Card(SafeArea(shade), OfferCard::size, "New skin!");
    auto& popUp = shade.Add<LootBoxPopup>();
    popUp.Group = UtilityExtensions::SetVisibility(shade.Get<CanvasGroup>(), false);
    popUp.Rect = card;
    Prize(card, popUp);

    // It appears as the pop-up begins to take presses.
    const Widget close =
        TextButton(card, "LootBox.Close", "Great!", {.color = theme::ember}).At(anchor::bottom, {0, 135});
    // Kept inactive until `onShow`, so that the 2.1 s wait counts from the showing and not from
    // the building.
    PoppingIn(close, 2.1f).Hidden().Get<UIButton>().onClick.Subscribe(&popUp, &LootBoxPopup::Hide);
    popUp.onShow.Subscribe(&popUp, [close] {
        close.Object().SetActive(true);
        PlaySound(sounds::unlock);
    });
    return popUp;
}

}  // namespace

void BuildLootBox(const Stage& stage, SkinSelectorsSpawner& gridShop) {
    SceneObject& system = stage.System("Loot box");
    // The gate acts on the object that holds the logic, not on the widgets.
    ActivateWithCohort(ABTests::LootBox, system);
    auto& logic = system.Add<LootBoxLogic>();
    logic.Display = ShelfBox(stage.leftShelf);
    logic.Popup = Reward(stage.popUps);
    logic.SkinSelectorsParent = gridShop;
}

}  // namespace coilrun
