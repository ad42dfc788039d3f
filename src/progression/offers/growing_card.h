#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {

/// The motion that offers share: a card grows over a dim, and then light rays turn on it.
class GrowingCard : public Component {
public:
    Ref<Image> background;
    /// The card. Its object has a `CanvasGroup`.
    Ref<UIRect> popUp;
    Ref<Image> lightRay;
    float startHeight = 600;
    float endHeight = 1300;

protected:
    static constexpr float moveSeconds = 0.5f;

    /// Call once.
    void TurnRays();
    /// Each of these replaces the motion that is playing, and answers its timeline for more to be inserted.
    Tween Grow();
    Tween Shrink();

private:
    CanvasGroup& PopUpCanvasGroup() const { return popUp->Object().Require<CanvasGroup>(); }
    Vec2 SizeAt(float height) const { return {popUp->SizeDelta().x, height}; }
    Tween Restart();
    void OnGrown() { lightRay->Object().SetActive(true); }

    Tween motion;
};

}  // namespace coilrun
