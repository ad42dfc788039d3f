#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "kits/activation/activator.h"
#include "scene/widgets/widget.h"

namespace coilrun {

/// How a screen's body moves while the screen fades.
enum class Motion { None, Pop, Rise };

/// Shows and hides its object with a fade, as a member of an activation group or through `SetActive`. A
/// screen that is on its way out lets presses through.
class Transition : public ActivationControllerBase {
public:
    Motion motion = Motion::None;
    Ref<SceneObject> body;
    /// Hidden, it is only transparent, so that its components stay enabled.
    bool keepActive = false;

private:
    void OnActiveChange() override;
    void OnDeactivationEnd() override;
    void Pose(float value);

    float shown = 0;
    float rise = 0;
    Tween tween;
};

/// Gives a screen a transition, hidden at first. Leave the screen active: it hides itself when it wakes.
Transition& Transitioned(Widget screen, Motion motion = Motion::None);
Transition& Transitioned(Widget screen, Motion motion, Widget body);

/// An activator on `owner` whose group 1 shows the screen and whose group 0 hides it.
Activator& ShowHideActivator(SceneObject& owner, Transition& screen);
/// An activator on `owner` with one group for each list of objects. Those outside the first start hidden.
Activator& OneOf(SceneObject& owner, const std::vector<std::vector<Widget>>& groups);

/// Each of these plays whenever the widget is enabled, on real time, and answers the widget.
Widget WhileEnabled(Widget widget, std::function<Tween(SceneObject&)> play);
Widget PoppingIn(Widget widget, float delay = 0);
Widget FadingIn(Widget widget, float delay = 0);
Widget Pulsing(Widget widget, float scale = 1.06f);

}  // namespace coilrun
