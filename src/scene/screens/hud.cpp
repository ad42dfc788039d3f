#include "scene/screens/hud.h"

#include "framework/score/score_displays.h"
#include "gameplay/versus/score_manager_coilrun.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"

namespace coilrun {

void BuildHud(const Stage& stage) {
    // Blocks scroll under the figures, which stay readable against this fade.
    const Widget fade = Box(stage.hudLayer, {}, theme::ink.WithAlpha(0.92f)).Named("Fade");
    fade.Get<UIRect>().SetAnchors(anchor::topLeft, anchor::topRight);
    fade.Get<UIRect>().SetPivot(anchor::top);
    fade.Sized({0, 420}).Get<Image>().bottomColor = theme::ink.WithAlpha(0);
    fade.Object().SetSiblingIndex(0);

    const Widget score = Text(stage.hud, "", {.size = 104}).Named("Score").At(anchor::top, {0, -195});
    auto& counter = score.Add<ScoreCounter>();
    counter.textComponent = score;
    ScoreManager_Coilrun::onPlacementChange.Subscribe(&counter, &ScoreCounter::Refresh);
}

}  // namespace coilrun
