/*
 * Creates three upgrades from their file entries and builds two views: a page with a row for each
 * bonus of the manager, and an offer card among the pop-ups. The BonusManager owns the link
 * between them and has to be filled before the page is built. The views are put together here from
 * plain widgets, which are then handed to the components that run them.
 */
#include "scene/screens/upgrades.h"

#include "engine/ui/ui_button.h"
#include "framework/game/game_screen_button.h"
#include "progression/upgrades/upgrade_offer.h"
#include "progression/upgrades/upgrade_screen.h"
#include "scene/screens/upgrade_file.h"
#include "scene/sounds.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/offer_pop_up.h"
#include "scene/widgets/panels.h"

namespace coilrun {
namespace {

// The entry's name serves twice, as the key in the file and as the name of the child object that
// holds the bonus. The bonus is also the owner of its own subscription.
Bonus& Upgrade(SceneObject& parent, const std::string& entry) {
    auto& bonus = parent.AddChild(entry).Add<Bonus>();
    ReadUpgrade(entry, bonus);
    bonus.OnUpdate.Subscribe(&bonus, [] { PlaySound(sounds::unlock); });
    return bonus;
}

/// A block with an upgrade's sign on it, which is its `Part("Icon")`.
Widget Emblem(Widget parent, float size, Sprite sign) {
    const Widget block = Slab(parent, Vec2(size), theme::gold, size * 0.2f);
    // The picture scales with the block: about 105 in a row's emblem of 170, and 186 in the
    // offer's of 300. The "star" is only a starting picture, since its sprite is replaced at once
    // by the sign.
    Icon(block.Part("Face"), "star", size * 0.62f, theme::ink).Get<Image>().sprite = sign;
    return block;
}

Widget UpgradeRow(Widget rows, Bonus& bonus) {
    // Has to be read before the row is added, as it is the number of rows already there. With an
    // empty column the first buy button is "Upgrades.Buy.0", the next "Upgrades.Buy.1".
    const int index = rows.Object().ChildCount();
    const Widget row = Box(rows, {860, 250}, theme::deep, 40).Named(bonus.bonusName);
    Emblem(row, 170, bonus.Visual()).Docked(anchor::left, {36, 0});
    Text(row, bonus.Description(), {.width = 590, .align = TextAlign::Left})
        .Docked(anchor::topLeft, {240, -30});

    // The component receives the label, the bar's fill and the video button as references. The
    // label is created empty.
    auto& level = row.Add<UIBonus>();
    level.bonus = bonus;
    level.progressBarText = Text(row, "", {.color = theme::gold, .width = 300, .align = TextAlign::Left})
                                .Docked(anchor::bottomLeft, {240, 80});
    level.progressBarFill =
        ProgressBar(row, {320, 24}, theme::gold).Docked(anchor::bottomLeft, {240, 42}).Part("Fill");
    level.GetButton = VideoButton(row, fmt::format("Upgrades.Buy.{}", index), "+1", {230, 112})
                          .Docked(anchor::bottomRight, {-32, 32});
    return row;
}

void UpgradeScreen(const Stage& stage, const BonusManager& manager) {
    const Widget screen = Shade(stage.pages).Named("Upgrades");
    // Before the panel, which must not wake, and count as seen, until it is first shown.
    stage.screens.activationGroups[GameScreenButton::upgradeScreenGroup].activationControllers = {
        Transitioned(screen)};
    const Widget area = SafeArea(screen);
    const Widget rays = LightRays(area, 2000);
    const Widget card = Card(area, {940, 1300}, "Upgrades").Fadeable();
    const Widget rows = Column(card, {.gap = 26}).At(anchor::centre, {0, 36});
    const Widget start = TextButton(card, "Upgrades.Start", "Play", {.color = theme::ember})
                             .At(anchor::bottom, {0, 145})
                             .Fadeable();
    screen.Add<UIBonusMenu>().startButton = start;

    // The panel and the UIBonusMenu above share one start button. The shade, card and rays are
    // passed separately, so the panel can treat each in its own way.
    auto& panel = screen.Add<UpgradeSnakePopUp>();
    panel.background = screen;
    panel.popUp = card;
    panel.lightRay = rays;
    panel.startButton = start;
    for (Bonus* bonus : manager.Bonuses()) panel.bonuses.push_back(UpgradeRow(rows, *bonus));
    start.Get<UIButton>().onClick.Subscribe(&panel, &UpgradeSnakePopUp::Hide);

    stage.screen.Get<GameScreenButton>().shouldOfferUpgrades = BonusManager::ShouldDisplay;
}

void UpgradeOffer(const Stage& stage) {
    const OfferCard card = MakeOfferCard(stage.popUps, "UpgradeOffer", "Upgrade!");
    SceneObject& system = stage.System("Upgrade offer");
    auto& offer = system.Add<PermananetBonusPopUp>();
    offer.popUp = card.Animate();
    // The emblem is built without a sign, and the offer holds its "Icon" part, which is where a
    // sign has to go.
    offer.bonusIcon = Emblem(card.prize, 300, {}).Part("Icon");
    offer.bonusText =
        Text(card.prize, "", {.size = theme::buttonText, .width = 740}).At(anchor::bottom, {0, 40});
    system.Add<PermanentBonusPopUpLogic>().popUp = offer;
}

}  // namespace

void BuildUpgrades(const Stage& stage) {
    SceneObject& system = stage.System("Upgrades");
    auto& manager = system.Add<BonusManager>();
    manager.extraBallsBonus = Upgrade(system, "extraBalls");
    manager.furyDurationBonus = Upgrade(system, "furyDuration");
    manager.furyBlockReduction = Upgrade(system, "furyBlockReduction");
    // After the three assignments, because the page makes its rows just once, from the bonuses the
    // manager has at this moment.
    UpgradeScreen(stage, manager);
    UpgradeOffer(stage);
}

}  // namespace coilrun
