/*
 * Shows and hides screens, and plays tweens tied to an object's active state. An activator picks a
 * group, a `Transition` in it fades and moves its screen, and the end of that is reported so that
 * a hidden screen can be switched off. The helpers further down attach tweens that start anew at
 * each activation and end with it.
 */
#include "scene/widgets/transitions.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/graphic.h"

namespace coilrun {
namespace {

constexpr float showSeconds = 0.28f;
constexpr float hideSeconds = 0.16f;

/// Plays a tween for as long as its object is active.
class PlayWhenEnabled : public Component {
public:
    explicit PlayWhenEnabled(std::function<Tween(SceneObject&)> play) : play(std::move(play)) {}

private:
    // The tween is made afresh each time, as the last one was killed. Unscaled time is set here
    // for all the tweens that come through `WhileEnabled`.
    void OnEnable() override { tween = play(Object()).SetUnscaledTime(); }
    void OnDisable() override { tween.Kill(); }

    std::function<Tween(SceneObject&)> play;
    Tween tween;
};

}  // namespace

void Transition::OnActiveChange() {
    tween.Kill();
    // Set at once, not at the end, so that a screen that is fading out no longer takes presses.
    Object().Require<CanvasGroup>().blocksPointer = active;
    const auto arrive = [this] { active ? NotifyRuntimeActivationEnd() : NotifyRuntimeDeactivationEnd(); };
    if (FirstActive()) {
        // The first state is taken on without a tween, and its end is reported within this call.
        Pose(active ? 1 : 0);
        return arrive();
    }
    if (active && !keepActive) {
        // Off first: a screen that comes back while it fades out must still refresh what it shows.
        Object().SetActive(false);
        Object().SetActive(true);
    }
    // Starts from `shown`, so a screen called back midway carries on from where it is, though over
    // the full time. The tween is linear because `Pose` applies a curve of its own to each
    // property.
    tween = Tween::Between(*this, shown, active ? 1 : 0, active ? showSeconds : hideSeconds,
                           [this](float value) { Pose(value); })
                .SetEase(Ease::Linear)
                .SetUnscaledTime()
                .OnComplete({this, arrive});
}

void Transition::OnDeactivationEnd() {
    // With `keepActive` the object stays active, merely transparent and open to presses behind it.
    if (!keepActive) Object().SetActive(false);
}

void Transition::Pose(float value) {
    shown = value;
    Object().Require<CanvasGroup>().alpha = Eased(Ease::OutCubic, shown);
    // `OutBack` passes its end before it settles, so the body briefly grows beyond scale 1.
    if (motion == Motion::Pop) body->SetLocalScale(Lerp(0.85f, 1.0f, Eased(Ease::OutBack, shown)));
    if (motion == Motion::Rise) {
        const float offset = (Eased(Ease::OutCubic, shown) - 1) * 90;
        // Moves by the difference from the last offset, so the body keeps whatever position it was
        // given. The offset goes from -90 to 0: halfway it is (0.875 - 1) * 90 = -11.25.
        body->SetLocalPosition(body->LocalPosition() + Vec3(0, offset - std::exchange(rise, offset), 0));
    }
}

Transition& Transitioned(Widget screen, Motion motion) {
    return Transitioned(screen, motion, screen);
}

Transition& Transitioned(Widget screen, Motion motion, Widget body) {
    // The canvas group must be there first, since the transition requires it for both presses and
    // alpha.
    auto& transition = screen.Fadeable().Add<Transition>();
    transition.motion = motion;
    transition.body = body;
    return transition;
}

Activator& ShowHideActivator(SceneObject& owner, Transition& screen) {
    auto& activator = owner.Add<Activator>();
    // Group 0 is empty and hides the screen; group 1 shows it.
    activator.activationGroups = {{}, {.activationControllers = {screen}}};
    return activator;
}

Activator& OneOf(SceneObject& owner, const std::vector<std::vector<Widget>>& groups) {
    auto& activator = owner.Add<Activator>();
    for (const std::vector<Widget>& members : groups) {
        // The position in `groups` becomes the group's index, so an empty entry stands for showing
        // nothing.
        ActivationGroup& group = activator.activationGroups.emplace_back();
        for (const Widget& member : members) group.gameObjects.emplace_back(member.Object());
    }
    // Applies the choice right away, so that members of the other groups do not stay visible until
    // the first change.
    activator.UpdateActivation();
    return activator;
}

Widget WhileEnabled(Widget widget, std::function<Tween(SceneObject&)> play) {
    widget.Add<PlayWhenEnabled>(std::move(play));
    return widget;
}

Widget PoppingIn(Widget widget, float delay) {
    return WhileEnabled(widget, [delay](SceneObject& object) {
        return TweenScale(object, 1.0f, 0.32f).From(0.0f).SetEase(Ease::OutBack).SetDelay(delay);
    });
}

Widget FadingIn(Widget widget, float delay) {
    return WhileEnabled(widget.Fadeable(), [delay](SceneObject& object) {
        return Tween::To(object.Require<CanvasGroup>(), &CanvasGroup::alpha, 1.0f, 0.3f)
            .From(0.0f)
            .SetDelay(delay);
    });
}

Widget Pulsing(Widget widget, float scale) {
    return WhileEnabled(widget, [scale](SceneObject& object) {
        return TweenScale(object, scale, 0.7f)
            .From(1.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::forever, LoopKind::Yoyo);
    });
}

}  // namespace coilrun
