#include "scene/screens/menu.h"

#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/camera/screen_insets.h"
#include "scene/bands.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/containers.h"

namespace coilrun {
namespace {

/// Tells the menu's snake, which hangs above the hint, how high the hint reaches on this screen.
class UnderMenuSnake : public Component {
    // Before the snake lays its body for the frame.
    int OrderBand() const override { return band::beforeTheSnakes; }

    void LateUpdate() override {
        float top = 0;
        for (const UIRect* part : Object().GetAllInChildren<UIRect>())
            top = std::max(top, part->ScreenBounds().Max().y);
        Insets().underMenuSnake = top;
    }
    void OnDisable() override { Insets().underMenuSnake = 0; }

    ScreenInsets& Insets() const { return Object().GetScene().Service<ScreenInsets>(); }
};

}  // namespace

void DragHint(Widget menu) {
    const Widget hint = Node(menu, "Hint").At(anchor::bottom, {0, 226});
    hint.Add<UnderMenuSnake>();
    Aside(hint, "Drag to play");
    const Widget track = Pill(hint, {360, 8}, theme::muted.WithAlpha(0.45f)).At(anchor::centre, {0, 54});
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

void BuildMenu(const Stage& stage) {
    Logo(stage.menu).At(anchor::top, {0, -335});
    DragHint(stage.menu);
}

}  // namespace coilrun
