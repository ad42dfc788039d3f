/*
 * Builds the pieces that race screens share: the menu button, a card's heading and the list of
 * rows. Each builder hangs its widgets from what it is given and returns handles, leaving the
 * texts empty for others to fill. The button's behaviour must already be on its object, since the
 * button is built around that object and then handed back to it.
 */
#include "scene/races/race_widgets.h"

#include "engine/ui/recycling_list_view.h"
#include "features/races/race_menu_button.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/shine.h"

namespace coilrun {
namespace {

// As wide as the card without its margins: 1000 - 2 * 40 = 920.
constexpr Vec2 rowSize{raceCardSize.x - 2 * raceCardMargin, 104};
constexpr float rowGap = 12;
constexpr float rowRadius = 28;

}  // namespace

Widget RaceButtonPlace(const Stage& stage) {
    return Node(stage.rightShelf, "Race button", {190, 190});
}

Widget RaceButton(RaceMenuButton& behaviour, std::string name, const RaceLook& look) {
    const Widget button = ShelfButton(Widget(behaviour.Object()), std::move(name));
    const Widget face = button.Part("Face");
    Icon(face, look.icon, 88, look.color).At(anchor::top, {0, -66});
    Text(face, "", {.size = theme::smallText, .width = 170}).At(anchor::bottom, {0, 38});
    behaviour.button = button;
    behaviour.shine = Widget(Shine(face, 178, 0.35f).Object()).Hidden();
    return button;
}

Widget RaceHeading(Widget card, const RaceLook& look) {
    Icon(card, look.icon, 92, look.color).At(anchor::topLeft, {92, -92});
    return Text(card, "", {.color = look.color, .width = rowSize.x}).At(anchor::top, {0, -192});
}

RaceList MakeRaceList(Widget parent) {
    const Widget view = Layer(parent, "List").Shielding();
    view.Add<Mask>();
    const Widget content = Node(view, "Content").Docked(anchor::top);
    // Hidden because it is only the template for the cells.
    const Widget row = Box(content, rowSize, theme::deep, rowRadius).Named("Row").Hidden();
    auto& list = view.Add<RecyclingListView>();
    list.content = content;
    list.cellTemplate = row;
    // The gap counts as part of a cell, so rows start 104 + 12 = 116 apart.
    list.sizeOfOneCell = rowSize.y + rowGap;

    // Added before the texts, so that it lies behind them.
    const Widget highlight = Box(row, {}, theme::raised, rowRadius).Stretched();
    const Widget rank = Text(row, "", {.color = theme::muted, .width = 150, .align = TextAlign::Left});
    const Widget name = Text(row, "", {.width = 480, .align = TextAlign::Left});
    const Widget points = Text(row, "", {.width = 150, .align = TextAlign::Right});
    // Across the 920 of a row, the rank takes 30 to 180, the name 196 to 676 and the points 736 to
    // 886, so full columns do not overlap.
    return {view,
            row,
            highlight,
            rank.Docked(anchor::left, {30, 0}),
            name.Docked(anchor::left, {196, 0}),
            points.Docked(anchor::right, {-34, 0})};
}

}  // namespace coilrun
