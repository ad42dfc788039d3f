/*
 * Builds canvas objects through chained calls. Each placement call changes the object itself and
 * answers the same handle, so the calls apply in the order written and a later one can override an
 * earlier one. `Node` makes the child and its `UIRect`, which the sizing and placing calls need,
 * and `Layer` stretches such a child.
 */
#include "scene/widgets/widget.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_target.h"

namespace coilrun {

Widget Widget::Part(std::string_view name) const {
    SceneObject* part = object->FindNamed(name);
    if (!part) Fail(object->Name() + " has no part " + std::string(name));
    return Widget(*part);
}

Widget Widget::Named(std::string name) const {
    object->SetName(std::move(name));
    return *this;
}

Widget Widget::Sized(Vec2 size) const {
    Get<UIRect>().SetSizeDelta(size);
    return *this;
}

Widget Widget::At(Vec2 spot, Vec2 offset) const {
    Get<UIRect>().SetAnchors(spot, spot);
    Get<UIRect>().SetAnchoredPosition(offset);
    return *this;
}

// The pivot and both anchors share one spot, so a zero offset lays the two spots on each other.
Widget Widget::Docked(Vec2 spot, Vec2 offset) const {
    Get<UIRect>().SetPivot(spot);
    return At(spot, offset);
}

// The halved offsets hold only for a centred pivot, so one left by `Docked` is reset. With margins
// of 20 left and 10 right, the width is the parent's less 30 and the centre moves 5 to the right.
Widget Widget::Stretched(Margins margins) const {
    auto& rect = Get<UIRect>();
    rect.SetPivot(anchor::centre);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition(Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.0f);
    return Sized({-margins.left - margins.right, -margins.top - margins.bottom});
}

Widget Widget::Hidden() const {
    object->SetActive(false);
    return *this;
}

Widget Widget::Fadeable() const {
    object->GetOrAdd<CanvasGroup>();
    return *this;
}

Widget Widget::Shielding() const {
    PointerTarget::On(*object);
    return *this;
}

Widget Node(Widget parent, std::string name, Vec2 size) {
    const Widget node(parent.Object().AddChild(std::move(name)));
    node.Add<UIRect>();
    return node.Sized(size);
}

Widget Layer(Widget parent, std::string name) {
    return Node(parent, std::move(name)).Stretched();
}

Widget NewCanvas(Scene& scene, std::string name) {
    const Widget canvas(scene.Create(std::move(name)));
    canvas.Add<Canvas>().Fit();
    return canvas;
}

}  // namespace coilrun
