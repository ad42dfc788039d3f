/*
 * Shows a ball item's value and colour and hands that value to the snake that touches it. A new
 * value, a skin change and an enable all lead to OnValueChange, which redraws text, ball and halo
 * together. Prepare only stores its arguments, so it has to run before the item is enabled;
 * OnEnable then uses them up.
 */
#include "gameplay/pieces/ball_item.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/fury/boost_controller.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_collider.h"
#include "gameplay/snake/ball_color_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "kits/skin/skin_user.h"

namespace coilrun {

void BallItem::SetValue(int newValue) {
    if (std::exchange(value, newValue) != newValue) OnValueChange();
}

void BallItem::Prepare(int newValue, SkinUserBase* skin) {
    value = newValue;
    preparedSkin = skin;
}

void BallItem::Wake() {
    SpawnItem::Wake();
    if (!skinUser) return;
    skinUser->onSkinChange.Subscribe(this, [this] {
        // A disabled item can skip the redraw, because OnEnable brings it up to date.
        if (IsActiveAndEnabled()) OnValueChange();
    });
}

void BallItem::OnEnable() {
    // Taking the skin out leaves null behind, so the next use from the pool falls back to the skin
    // manager unless it is prepared again.
    SkinUserBase* skin = std::exchange(preparedSkin, nullptr).Get();
    if (!skin) skin = SkinManager::Instance();
    // A skin user that takes another parent tells of the change, which redraws the item already.
    const bool redrawn = skinUser && skinUser->ParentSkinUser() != skin;
    if (skinUser) skinUser->SetParentSkinUser(skin);
    BallItemManager::Instance()->Register(*this);
    if (!redrawn) OnValueChange();
}

void BallItem::OnDisable() {
    if (BallItemManager* manager = BallItemManager::Instance()) manager->Unregister(*this);
}

void BallItem::OnValueChange() {
    valueTextComponent->Format("{}", value);
    // Outside the color mode each item asks for the colour of value 0, so an item of 2 and one of
    // 5 look alike but for their number.
    BallImage->color =
        BallColorManager::Instance()->GetBallColor(ColorModeManager::ModeEnabled() ? value : 0, 1, skinUser);
    if (halo) halo->color = BallImage->color.WithAlpha(halo->color.a);
}

void BallItem_Collider::Wake() {
    Object().Require<Collider>().onTriggerEnter.Subscribe(this, &BallItem_Collider::OnTriggerEnter);
}

void BallItem_Collider::OnTriggerEnter(Collider& other) {
    const Ball* ball = Ball_Collider::BallOf(other);
    if (!ball) return;
    BallSnake& snake = *ball->Snake();
    snake.Give(ballItem->Value());
    const AIManager* versus = VersusModeManager::ModeEnabled() ? AIManager::Instance() : nullptr;
    // The boost belongs to the versus mode alone; elsewhere the pointer is null and the snake just
    // gets its balls.
    if (versus && versus->boostWhenEatBallItem)
        snake.boostController->StartBoost(versus->boostDuration, versus->boost, 0);
    // Comes last because it gives the item back to its pool, after its value has been read.
    ballItem->Hit();
}

}  // namespace coilrun
