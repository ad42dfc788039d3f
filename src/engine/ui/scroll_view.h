#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {

/// Scrolls its content vertically by drag and wheel, with inertia and springy ends. Its own rectangle is the
/// viewport, which wants a `Mask`.
class ScrollView : public Component {
public:
    /// A child that hangs from the viewport's top edge by its own.
    Ref<UIRect> content;
    /// Raised whenever this view moves its content.
    Event<> onScroll;

    /// How far the content has moved up, from 0 to `MaxOffset`, and beyond while it is pulled past an end.
    float Offset() const { return content->AnchoredPosition().y; }
    float MaxOffset() const;
    /// Jumps there, within the ends, and stops gliding.
    void SetOffset(float offset);
    /// 1 at the top, 0 at the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position) { SetOffset((1 - position) * MaxOffset()); }
    /// Brings something inside the content as close to the viewport's middle as the ends allow.
    void CentreOn(const SceneObject& target);

protected:
    void Wake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Drag(const PointerEvent& event);
    void MoveTo(float offset);
    float Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, MaxOffset()); }

    float velocity = 0;
    bool dragging = false;
};

}  // namespace coilrun
