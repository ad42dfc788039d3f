#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace coilrun {
namespace {

/// A glide loses speed at this rate, and so covers its starting speed divided by it.
constexpr float friction = 3.5f;
constexpr float wheelNotch = 220;
constexpr float springTime = 0.1f;
constexpr float restSpeed = 5;

}  // namespace

float ScrollView::MaxOffset() const {
    return std::max(content->Size().y - Object().Require<UIRect>().Size().y, 0.0f);
}

void ScrollView::SetOffset(float offset) {
    velocity = 0;
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

float ScrollView::VerticalNormalizedPosition() const {
    // Content that fits has no range, yet must still read as outside 0 to 1 when it has been moved.
    return 1 - Offset() / std::max(MaxOffset(), 1.0f);
}

void ScrollView::CentreOn(const SceneObject& target) {
    float y = 0;
    for (const SceneObject* object = &target; object && object != &Object(); object = object->Parent()) {
        y = object->LocalPosition().y + y * object->LocalScale().y;
    }
    SetOffset(Offset() + Object().Require<UIRect>().LocalRect().Centre().y - y);
}

void ScrollView::Wake() {
    PointerTarget& target = PointerTarget::On(Object());
    target.onDrag.Subscribe(this, &ScrollView::Drag);
    target.onDragEnd.Subscribe(this, [this] { dragging = false; });
    target.onWheel.Subscribe(this, [this](float notches) { velocity -= notches * wheelNotch * friction; });
}

void ScrollView::LateUpdate() {
    if (dragging || !content) return;
    if (const float overshoot = Overshoot(); std::abs(overshoot) > 0.5f) {
        MoveTo(SmoothDamp(Offset(), Offset() - overshoot, velocity, springTime, Time::RealDelta()));
    } else if (std::abs(velocity) > restSpeed) {
        velocity *= std::exp(-friction * Time::RealDelta());
        MoveTo(Offset() + velocity * Time::RealDelta());
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::Drag(const PointerEvent& event) {
    const float pixelsPerUnit = Object().Require<UIRect>().ToScreen().Scale();
    if (!content || pixelsPerUnit <= 0 || Time::RealDelta() <= 0) return;
    dragging = true;
    const float resistance = 1 + std::abs(Overshoot()) / 60;
    const float step = event.delta.y / pixelsPerUnit / resistance;
    // Averaged, since fingers report unevenly and the last frame alone would make flings erratic.
    velocity = Lerp(velocity, step / Time::RealDelta(), 0.35f);
    MoveTo(Offset() + step);
}

void ScrollView::MoveTo(float offset) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
    onScroll.Raise();
}

}  // namespace coilrun
