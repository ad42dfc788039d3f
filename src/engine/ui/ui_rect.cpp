/*
 * Keeps a rectangle's size and anchor point in step with its parent's rectangle. Changes to
 * anchors, pivot or size delta go through `Relayout`, which recomputes both and then does the same
 * for the children. The position lives only in the object, so the anchored position is derived on
 * demand.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace coilrun {

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Relayout();
}

void UIRect::SetPivot(Vec2 value) {
    pivot = value;
    Relayout();
}

Vec2 UIRect::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - anchorPoint;
}

void UIRect::SetAnchoredPosition(Vec2 value) {
    Object().SetLocalPosition({anchorPoint + value, Object().LocalPosition().z});
}

void UIRect::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Relayout();
}

Affine UIRect::ToScreen() const {
    Affine toCanvas;
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const auto* canvas = object->Get<Canvas>()) return canvas->ToScreen() * toCanvas;
        toCanvas = LocalAffine(*object) * toCanvas;
    }
    return toCanvas;
}

void UIRect::Relayout() {
    const UIRect* parent = Object().Parent() ? Object().Parent()->Get<UIRect>() : nullptr;
    const Rect frame = parent ? parent->LocalRect() : Rect{};
    // Across a parent 200 wide, anchors at 0 and 1 span 200, so a size delta of -20 gives 180.
    const Rect span = Rect::Between(frame.At(anchorMin), frame.At(anchorMax));
    // Read before `anchorPoint` changes: read afterwards, it would cancel the change and leave the
    // object where it was.
    const Vec2 offset = AnchoredPosition();
    size = span.Size() + sizeDelta;
    anchorPoint = span.At(pivot);
    SetAnchoredPosition(offset);

    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (auto* child = Object().Child(i).Get<UIRect>()) child->Relayout();
    }
}

}  // namespace coilrun
