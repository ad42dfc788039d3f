/*
 * Builds the loading screen and a separate object that works as its lever. Activating the lever
 * shows the screen, and deactivating it starts the way out, so callers need only the object that
 * is returned.
 */
#include "scene/screens/loading.h"

#include "engine/tween/transform_tweens.h"
#include "scene/screens/menu.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"

namespace coilrun {
namespace {

/// Shows a screen for as long as its own object is active.
class ScreenSwitch : public Component {
public:
    Ref<Transition> screen;

private:
    void OnEnable() override { screen->SetActive(true); }
    // The screen may already be gone when the lever is disabled as the scene is torn down.
    void OnDisable() override {
        if (screen) screen->SetActive(false);
    }
};

// Places 0, 1 and 2 stand at x = -76, 0 and 76 and start 0, 0.12 and 0.24 s late, so the hops run
// as a wave.
void HoppingBall(Widget screen, int place, Color color) {
    const float offset = static_cast<float>(place);
    const Widget spot = Node(screen, "Spot").At(anchor::centre, {76 * (offset - 1), -120});
    WhileEnabled(Pill(spot, {50, 50}, color), [offset](SceneObject& ball) {
        return TweenLocalY(ball, 44, 0.35f)
            .From(0.0f)
            .SetDelay(0.12f * offset)
            .SetLoops(Tween::forever, LoopKind::Yoyo);
    });
}

}  // namespace

SceneObject& BuildLoadingScreen(const Stage& stage) {
    const Widget screen = Box(stage.curtain, {}, theme::ink).Named("Loading").Stretched().Shielding();
    screen.Get<Image>().bottomColor = theme::deep;
    Logo(screen).At(anchor::centre, {0, 120});
    HoppingBall(screen, 0, theme::gold);
    HoppingBall(screen, 1, theme::ember);
    HoppingBall(screen, 2, theme::rose);

    SceneObject& lever = stage.System("Loading");
    // Inactive before the switch is added, or `OnEnable` could run while `screen` is still unset.
    lever.SetActive(false);
    lever.Add<ScreenSwitch>().screen = Transitioned(screen);
    return lever;
}

}  // namespace coilrun
