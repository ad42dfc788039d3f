#include "scene/screens/menu.h"

#include "engine/tween/transform_tweens.h"
#include "framework/score/score_displays.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/containers.h"

namespace coilrun {
namespace {

void Logo(Widget menu) {
    const Widget logo = Row(menu).Named("Logo").At(anchor::top, {0, -335});
    Text(logo, "coil", {.size = 200, .hug = true});
    Text(logo, "run", {.size = 200, .color = theme::ember, .hug = true});
}

void BestScore(Widget subtitle) {
    const Widget best = Row(subtitle, {.gap = 16}).Named("Best score");
    const TextLook look{.size = theme::buttonText, .color = theme::muted, .hug = true};
    Text(best, "Best", look);
    const Widget figure = Text(best, "", look);
    figure.Add<BestScoreCounter>().textComponent = figure;
    subtitle.Add<ActivateOnlyWhenHaveABestScore>().activationRoot = best;
}

void DragHint(Widget menu) {
    const Widget hint = Node(menu, "Hint").At(anchor::bottom, {0, 232});
    Aside(hint, "Drag to play");
    const Widget track = Pill(hint, {360, 8}, theme::muted.WithAlpha(0.45f)).At(anchor::centre, {0, 62});
    WhileEnabled(Pill(track, {48, 48}, theme::text), [](SceneObject& finger) {
        return TweenLocalX(finger, 150, 1.1f)
            .From(-150.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::forever, LoopKind::Yoyo);
    });
}

}  // namespace

void BuildMenu(const Stage& stage) {
    Logo(stage.menu);
    BestScore(stage.subtitle);
    DragHint(stage.menu);
}

}  // namespace coilrun
