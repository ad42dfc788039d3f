/*
 * Builds a flame with a count twice, in a small gauge in the menu's corner and in a large card
 * among the pop-ups, and gives both to one WinStreakLogic. Both go through Flame, which fills in
 * the parts they share as a WinStreakView, so a change there alters both.
 */
#include "scene/screens/win_streak.h"

#include "features/win_streak/win_streak_display.h"
#include "features/win_streak/win_streak_logic.h"
#include "scene/cohort_gate.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/sparkles.h"

namespace coilrun {
namespace {

/// A flame that fills from its foot, over the count.
void Flame(Widget parent, float size, WinStreakView& view) {
    // Two icons of one size lie on each other: this one is the unlit shape, and the ember one
    // above it is uncovered by its fill. The upward shift grows with the size, 33 for the gauge's
    // 150 and 70.4 for the card's 320.
    const Widget flame = Icon(parent, "flame", size, theme::raised).At(anchor::centre, {0, 0.22f * size});
    view.FillImage = Icon(flame, "flame", size, theme::ember);
    view.FillImage->fill = Image::Fill::Vertical;
    view.StreakText =
        Text(flame, "", {.size = theme::buttonText, .width = size}).At(anchor::bottom, {0, -34});
}

WinStreakDisplay& Gauge(Widget parent) {
    const Widget gauge = Node(parent, "Gauge", {190, 240});
    auto& display = gauge.Add<WinStreakDisplay>();
    Flame(gauge, 150, display);
    Text(gauge, "Streak", {.size = theme::smallText, .color = theme::muted, .width = 190})
        .At(anchor::bottom, {0, -2});
    display.SparkleCanvas = Sparkles(gauge, {{-68, 78, 36}, {66, 96, 44}, {76, 10, 28}}).Fadeable();
    return display;
}

WinStreakPopup& Mirror(Widget layer) {
    const Widget card = Card(layer, {640, 720}, "Streak").Named("Win streak").Fadeable().Hidden();
    // The card lies over the menu, and must not take the presses meant for the controls beneath
    // it.
    card.Get<CanvasGroup>().blocksPointer = false;
    auto& popUp = card.Add<WinStreakPopup>();
    popUp.CanvasGroup = card;
    Flame(Node(card, "Middle").At(anchor::centre, {0, -70}), 320, popUp);
    return popUp;
}

}  // namespace

void BuildWinStreak(const Stage& stage) {
    // The logic lives in the menu too, so that the gauge is listening when the count is announced.
    const Widget corner = Node(stage.menu, "Win streak").At(anchor::bottomLeft, {theme::margin + 95, 370});
    // The logic and the gauge are both on or under this object, so one gate covers them. The card
    // is in another layer and starts hidden by itself.
    ActivateWithCohort(ABTests::WinStreak, corner.Object());
    auto& logic = corner.Add<WinStreakLogic>();
    logic.Display = Gauge(corner);
    // Only the gauge is switched off. The logic sits on its parent, so it is not disabled along
    // with it.
    logic.Display->Object().SetActive(false);
    logic.Popup = Mirror(stage.popUps);
}

}  // namespace coilrun
