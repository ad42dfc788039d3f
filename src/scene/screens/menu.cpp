/*
 * Builds the menu's cover: the logo, the pose that hangs the player's snake there, and the hint to
 * drag. The pose keeps a list of hints to stay clear of, and each hint adds itself to it, so the
 * pose has to exist before the first hint is made.
 */
#include "scene/screens/menu.h"

#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "gameplay/snake/ball_snake.h"
#include "scene/screens/menu_snake.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/containers.h"

namespace coilrun {

void DragHint(Widget menu) {
    const Widget hint = Node(menu, "Hint").At(anchor::bottom, {0, 226});
    // The snake on the cover hangs clear of it.
    hint.Object().GetScene().Find<MenuSnake>(true)->hints.emplace_back(hint.Object());
    Aside(hint, "Drag to play");
    const Widget track = Pill(hint, {360, 8}, theme::muted.WithAlpha(0.45f)).At(anchor::centre, {0, 54});
    // The finger's centre runs from -150 to 150. With its radius of 22 it reaches 172, inside the
    // track's half width of 180.
    WhileEnabled(Pill(track, {44, 44}, theme::text), [](SceneObject& finger) {
        return TweenLocalX(finger, 150, 1.1f)
            .From(-150.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::forever, LoopKind::Yoyo);
    });
}

Widget Logo(Widget parent) {
    const Widget logo = Row(parent).Named("Logo");
    Text(logo, "coil", {.size = 200, .hug = true});
    Text(logo, "run", {.size = 200, .color = theme::ember, .hug = true});
    return logo;
}

void BuildMenu(const Stage& stage, BallSnake& player) {
    Logo(stage.menu).At(anchor::top, {0, -335});
    // Must come before `DragHint`, which looks this component up in the scene.
    player.coverPose = stage.System("Menu snake").Add<MenuSnake>();
    DragHint(stage.menu);
}

}  // namespace coilrun
