#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "kits/skin/skin_user.h"

namespace coilrun {

/// Shows what the loot box gave, and goes away by itself. Hidden, it is transparent and lets presses through.
class LootBoxPopup : public Component {
public:
    /// What moves and grows.
    Ref<UIRect> Rect;
    Ref<CanvasGroup> Group;
    Ref<Image> Rays_Outer;
    Vec2 ShowAnimStartMoveOffset{0, -100};
    float ShowAnimStartMoveDuration = 0.5f;
    /// In real seconds.
    float TimeOut = 5;

    /// Raised as it begins to appear.
    Event<> onShow;

    void Show();
    void Hide();

private:
    void Wake() override { startPos = Rect->AnchoredPosition(); }
    void Shine();

    Tween seq;
    Tween rotateTween;
    TaskId timeOut{};
    Vec2 startPos{};
};

/// Wears whatever the game wears, and so the skin that was just won.
class SkinUserLootbox : public SkinUserBase {
    void Start() override { SetParentSkinUser(SkinManager::Instance()); }
};

}  // namespace coilrun
