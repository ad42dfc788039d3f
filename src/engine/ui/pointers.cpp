/*
 * Finds the pointer target under a point and turns touches, the left mouse button and the wheel
 * into its events. Each dispatch follows the presses of one scene from beginning to end: `Begin`
 * records the target and the nearest drag listener, `Move` may turn the press into a drag, and
 * `End` closes it. Hit testing looks at the overlay scene first, so what lies there shields the
 * main scene.
 */
#include "engine/ui/pointers.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace coilrun {
namespace {

// The mouse shares the list of presses with the fingers, so this must not be the id of a finger.
constexpr int mouseId = -1;
// On a screen 1000 pixels wide, a press becomes a drag after more than 20 pixels.
constexpr float dragThresholdInWidths = 0.02f;

Pointers::Hit HitIn(Scene& scene, Vec2 point) {
    struct {
        Vec2 point;
        Pointers::Hit hit;
        std::pair<int, int> depth{-1, 0};
    } search{point};
    scene.Service<ActiveList<Canvas>>().ForEach([&search](const Canvas& canvas) {
        const std::pair depth(canvas.SortingLayerIndex(), canvas.sortingOrder);
        // Equal depths pass, so among canvases of the same order the later one in the list wins.
        // The depth rises only on a hit: a canvas that is missed hides nothing.
        if (depth < search.depth) return;
        canvas.Visit([&search, &depth](const Canvas::Element& element) {
            auto* target = element.object->Get<PointerTarget>();
            if (target && target->Enabled() && element.blocksPointer && element.clip.Contains(search.point) &&
                element.rect.Contains(element.toScreen.Inverse(search.point))) {
                // Elements come from back to front, so the last match overwrites the others and is
                // the topmost. One that is not interactable is still recorded, and so shields what
                // is behind it.
                search.hit = {target, element.interactable};
                search.depth = depth;
            }
        });
    });
    return search.hit;
}

template <class... Args>
PointerTarget* NearestListener(PointerTarget& start, Event<Args...> PointerTarget::*event) {
    for (SceneObject* object = &start.Object(); object; object = object->Parent()) {
        auto* target = object->Get<PointerTarget>();
        if (target && (target->*event).SubscriberCount() > 0) return target;
    }
    return nullptr;
}

/// The presses that are held on the targets of one scene.
class Presses {
public:
    Presses() { presses.reserve(4); }

    // Has to run exactly once a frame for its scene: a skipped or a repeated call breaks the frame
    // count and cancels all presses.
    void Dispatch(Scene& scene) {
        // A press that lived through a suspension would end as a click on whatever has come up since.
        if (std::exchange(lastFrame, Time::Frame()) != Time::Frame() - 1) CancelAll();
        for (const Touch& touch : Input::Touches()) Follow(scene, touch);

        const Switch mouse = Input::Mouse(MouseButton::Left);
        // A button that comes up while the application lacks focus cancels the press instead of
        // clicking, except in the overlay.
        const TouchPhase ending =
            Application::HasFocus() || &scene == &Scene::Overlay() ? TouchPhase::Ended : TouchPhase::Canceled;
        if (mouse.held || mouse.wentUp) {
            const TouchPhase phase = mouse.wentDown ? TouchPhase::Began
                                     : mouse.held   ? TouchPhase::Moved
                                                    : ending;
            Follow(scene, {mouseId, phase, Input::MousePosition()});
        }
        if (Input::Wheel() != 0) TurnWheel(scene);
    }

private:
    struct Press {
        int id = 0;
        PointerEvent event;
        /// Emptied when the press turns into a drag.
        Ref<PointerTarget> pressed;
        Ref<PointerTarget> draggable;
        bool dragging = false;
    };

    static PointerTarget* Reach(Scene& scene, Vec2 point) {
        const Pointers::Hit hit = Pointers::HitTest(point);
        // Without a hit `interactable` is false, so the null target is not followed.
        return hit.interactable && &hit.target->Object().GetScene() == &scene ? hit.target : nullptr;
    }

    void Follow(Scene& scene, const Touch& touch) {
        if (touch.phase == TouchPhase::Began) return Begin(scene, touch);
        const auto press = std::ranges::find(presses, touch.fingerId, &Press::id);
        // The touch began on nothing in this scene, so it is ignored until it ends.
        if (press == presses.end()) return;
        Move(*press, touch.position);
        if (touch.IsDown()) return;
        // After a drag both sides can be null and thus equal; `End` checks the target again, so no
        // click comes of it.
        const bool overTarget =
            touch.phase == TouchPhase::Ended && Reach(scene, touch.position) == press->pressed;
        End(*press, overTarget);
        presses.erase(press);
    }

    void Begin(Scene& scene, const Touch& touch) {
        const Ref<PointerTarget> target = Reach(scene, touch.position);
        // Raised for the main scene alone, so that the overlay's dispatch does not announce the
        // same press again. A press that the overlay caught arrives here as null.
        if (&scene == &Scene::Main()) Pointers::onAnyDown.Raise(target);
        if (!target) return;
        const PointerEvent event{touch.position, touch.position};
        presses.push_back({touch.fingerId, event, target, NearestListener(*target, &PointerTarget::onDrag)});
        target->onEnter.Raise(event);
        // The handler of `onEnter` may have done away with the target, hence the second test.
        if (target) target->onDown.Raise(event);
    }

    static void Move(Press& press, Vec2 position) {
        press.event.delta = position - std::exchange(press.event.position, position);
        const float travel = glm::distance(position, press.event.pressPosition);
        if (press.draggable && !press.dragging && travel > Screen::Size().x * dragThresholdInWidths) {
            press.dragging = true;
            // Emptying `pressed` ends the press for its target before the first `onDrag`, and
            // rules out a later click.
            if (PointerTarget* pressed = std::exchange(press.pressed, nullptr))
                pressed->onUp.Raise(press.event);
        }
        if (press.dragging && press.draggable) press.draggable->onDrag.Raise(press.event);
    }

    static void End(const Press& press, bool click) {
        if (press.pressed) press.pressed->onUp.Raise(press.event);
        // Checked once more, since `onUp` may have removed or disabled the target.
        if (click && press.pressed && press.pressed->IsActiveAndEnabled())
            press.pressed->onClick.Raise(press.event);
        if (press.dragging && press.draggable) press.draggable->onDragEnd.Raise(press.event);
    }

    void CancelAll() {
        for (const Press& press : presses) End(press, false);
        presses.clear();
    }

    static void TurnWheel(Scene& scene) {
        PointerTarget* under = Reach(scene, Input::MousePosition());
        PointerTarget* listener = under ? NearestListener(*under, &PointerTarget::onWheel) : nullptr;
        if (listener) listener->onWheel.Raise(Input::Wheel());
    }

    std::vector<Press> presses;
    std::int64_t lastFrame = 0;
};

}  // namespace

Pointers::Hit Pointers::HitTest(Vec2 screenPoint) {
    const Hit overlay = HitIn(Scene::Overlay(), screenPoint);
    return overlay.target || Application::IsSuspended() ? overlay : HitIn(Scene::Main(), screenPoint);
}

void Pointers::Dispatch(Scene& scene) {
    scene.Service<Presses>().Dispatch(scene);
}

}  // namespace coilrun
