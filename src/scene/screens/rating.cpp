/*
 * Builds a box with a row of stars and a close button, and a system object for the logic behind
 * it. One RatePopUp joins them: the row, the close button and the opener all refer to it, and its
 * activator is tied to the box's transition. The same transition hides the pages and the pop-ups
 * for as long as it is active.
 */
#include "scene/screens/rating.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "features/rating/rate_manager.h"
#include "features/rating/rate_pop_up.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/control_looks.h"
#include "scene/widgets/panels.h"

namespace coilrun {
namespace {

constexpr int starCount = 5;

void AddStar(Widget row, Stars& stars, int number) {
    const Widget place = Node(row, fmt::format("Rate.Star.{}", number), {144, 160});
    // The stars come in one after another: the first with a delay of 0.16, the fifth with 0.4.
    const Widget icon = PoppingIn(Icon(place, "star", 136), 0.1f + 0.06f * static_cast<float>(number));
    place.Add<UIToggle>().onValueChange.Subscribe(&place.Object(), [&object = place.Object()](bool on) {
        if (on) PunchScale(object, 0.3f, 0.35f, 6);
    });
    place.Add<ToggleLook>().tints = {
        {.graphic = icon, .off = Lerp(theme::raised, theme::muted, 0.3f), .on = theme::gold}};

    auto& star = place.Add<Star>();
    // The star and its button refer to each other. The list is filled in the order of the calls,
    // so star 1 comes first in it.
    star.stars = stars;
    star.selectStarButton = place.Add<SelectStarButton>();
    star.selectStarButton->star = star;
    stars.stars.emplace_back(star);
}

/// Whatever else the end of a run brings up waits, unseen, until the box has been answered.
void HideWhileOpen(Widget layer, Transition& box) {
    auto& group = layer.Object().GetOrAdd<CanvasGroup>();
    box.onActiveChange.Subscribe(&group, [&group, &box] {
        // A fade left over from the last closing would go on raising alpha after it has been set
        // to 0, so it is stopped first.
        Tween::KillAll(group);
        if (box.Active()) {
            group.alpha = 0;
        } else {
            // Only alpha changes, at once on opening and gradually here, so the layer's objects
            // are not switched off and on. Unscaled time lets the fade finish in a paused game.
            TweenFade(group, 1, 0.3f).SetUnscaledTime();
        }
    });
}

}  // namespace

void BuildRating(const Stage& stage) {
    const PopUp box = MakePopUp(stage.curtain, "Rating", {900, 620}, "Having fun?");
    Aside(box.card, "Tap a star to rate Coilrun", 780).At(anchor::top, {0, -225});
    HideWhileOpen(stage.pages, box.transition);
    HideWhileOpen(stage.popUps, box.transition);

    SceneObject& rating = stage.System("Rating");
    rating.Add<RateManager>();
    rating.Add<RateOpportunityOnGameOverConfirmed>();
    rating.Add<InterstitialPlacementAfterRateOpportunity>();
    Activator& activator = ShowHideActivator(rating, box.transition);
    auto& popUp = rating.Add<RatePopUp>();
    popUp.activator = activator;
    rating.Add<OpenRatePopUp>().popUp = popUp;

    const Widget row = Row(box.card, {.gap = 12}).At(anchor::bottom, {0, 200});
    auto& stars = row.Add<Stars>();
    stars.popUp = popUp;
    for (int number = 1; number <= starCount; ++number) AddStar(row, stars, number);

    const Widget cross = CloseButton(box.card, "Rate.Close");
    auto& close = cross.Add<CloseRatePopUp>();
    close.popUp = popUp;
    // The delay is read from the component, so that the cross keeps in step if that value is
    // changed.
    PoppingIn(cross, close.canCloseDelay);
}

}  // namespace coilrun
