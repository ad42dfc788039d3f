#include "scene/screens/hud.h"

#include "framework/score/score_displays.h"
#include "gameplay/versus/score_manager_coilrun.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"

namespace coilrun {
namespace {

/// A strip across the screen that hangs from `top`, behind the figures.
Image& Veil(Widget layer, float top, float height) {
    const Widget veil =
        Box(layer, {}, theme::ink.WithAlpha(0.9f)).Named("Veil").Docked(anchor::top, {0, -top});
    veil.Get<UIRect>().SetAnchors(anchor::topLeft, anchor::topRight);
    veil.Sized({0, height}).Object().SetSiblingIndex(0);
    return veil.Get<Image>();
}

}  // namespace

void BuildHud(const Stage& stage) {
    // Blocks scroll under the figures, which stay readable against this fade.
    Veil(stage.hudLayer, 0, 120);
    Veil(stage.hudLayer, 120, 260).bottomColor = theme::ink.WithAlpha(0);

    const Widget score = Text(stage.hud, "", {.size = 104}).Named("Score").At(anchor::top, {0, -195});
    auto& counter = score.Add<ScoreCounter>();
    counter.textComponent = score;
    ScoreManager_Coilrun::onPlacementChange.Subscribe(&counter, &ScoreCounter::Refresh);
}

}  // namespace coilrun
