/*
 * Handles one ball of a snake: its look, its part in a hit and its two ways of leaving. The look
 * depends on the value, the place, the snake's length and the skin, and OnValueChange works it out
 * anew from all four. Kill and Cut share one flag, so the first of them wins until the ball is
 * enabled again.
 */
#include "gameplay/snake/ball.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/modes/game_mode_manager.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/pieces/ball_item.h"
#include "gameplay/pieces/burst_fx.h"
#include "gameplay/snake/ball_color_manager.h"
#include "gameplay/snake/ball_movement_controller.h"
#include "gameplay/snake/ball_snake.h"
#include "kits/skin/skin_user.h"

namespace coilrun {

void Ball::SetValue(int newValue) {
    if (value != newValue) ForceSetValue(newValue);
}

void Ball::ForceSetValue(int newValue) {
    // Redraws even when the value is the same, which serves when the place, the length or the skin
    // has changed.
    value = newValue;
    OnValueChange();
}

// Takes skin items already found, so a caller that updates many balls can look them up once.
void Ball::ForceSetValue(int newValue, const BallSkinItems& items) {
    value = newValue;
    OnValueChange(items);
}

void Ball::SetPlace(int index) {
    place = index;
    // Negative, so a ball with a lower index is drawn over those behind it. The sprite and scale
    // also depend on the place but wait for the next OnValueChange.
    ballImage->sortingOrder = -index;
}

BallSnake* Ball::Snake() const {
    return snake;
}

void Ball::SetSnake(BallSnake& owner) {
    snake = owner;
}

float Ball::Radius() const {
    return sphereCollider->Radius();
}

float Ball::DrawnRadius() const {
    // The size of the image after scaling, which may differ from the collider's radius.
    return ballImage->size.x / 2 * ballImage->Object().LocalScale().x;
}

void Ball::SetUp(Vec2 direction) {
    if (std::exchange(up, direction) == direction) return;
    upAngle = Angle2DUtility::Angle(up);
    ballImage->Object().SetLocalAngle(upAngle - 90);
}

bool Ball::CanHit() const {
    return snake && snake->CanHit(*this);
}

void Ball::Hit(Block* block) {
    if (!CanHit()) return;
    // The score is reported before the snake takes the hit, and in invincibility too, when the hit
    // itself is skipped. A null block scores nothing.
    if (block) snake->NotifyBlockScore(*block);
    if (!snake->Invincible()) snake->Hit(*this, block);
}

void Ball::Kill() {
    // A second call would otherwise make another burst and return the ball to its pool twice.
    if (std::exchange(killed, true)) return;
    BallFx& burst = BallFxFactory::Instance()->CreateBallFx();
    burst.Object().SetPosition(Position());
    burst.InitializeColor(value, SkinOverride());
    DestroyPoolInstance();
}

void Ball::Cut() {
    if (std::exchange(killed, true)) return;
    // Leaves an item of value 1 in the snake's skin where the ball was, instead of a burst.
    BallItem& item = BallItemFactory::Instance()->CreateBallItem(1, SkinOverride());
    item.Object().SetPosition(Position());
    DestroyPoolInstance();
}

void Ball::OverrideColor(Color color) {
    ballImage->color = color;
}

void Ball::UpdateColor() {
    if (const BallColorManager* looks = BallColorManager::Instance())
        UpdateColor(looks->FindColorItem(SkinOverride()));
}

void Ball::UpdateColor(const SkinItem_ColorBase* item) {
    const bool rainbow = FuryManager::FuryAvailable() && snake && snake->InFury();
    // During fury the colour is left alone, so one set through OverrideColor is not painted over.
    if (!rainbow) ballImage->color = BallColorManager::Instance()->GetBallColor(value, SnakeLength(), item);
}

void Ball::Wake() {
    const auto refresh = [this] {
        // A ball waiting in the pool is skipped, since OnEnable redraws it.
        if (IsActiveAndEnabled()) OnValueChange();
    };
    GameModeManager::onGameModeChange.Subscribe(this, refresh);
    SkinManager::onSkinManagerSkinChange.Subscribe(this, refresh);
}

void Ball::OnEnable() {
    // Clears what the last use left behind; with the flag still set, Kill and Cut would do
    // nothing.
    killed = false;
    SetUp({0, 1});
    OnValueChange();
}

void Ball::OnDestroy_Pool() {
    // Goes back with its movement switched off, and OnEnable does not turn it on again, so whoever
    // reuses the ball must do so if it is to move.
    movementController->SetEnabled(false);
}

void Ball::OnValueChange() {
    OnValueChange(BallColorManager::Instance()->FindItems(SkinOverride()));
}

void Ball::OnValueChange(const BallSkinItems& items) {
    const BallColorManager& looks = *BallColorManager::Instance();
    UpdateColor(items.color);
    ballImage->sprite = looks.GetBallSprite(place, SnakeLength(), items.sprite);
    ballImage->Object().SetLocalScale(looks.GetBallScale(place, SnakeLength(), items.scale));
}

int Ball::SnakeLength() const {
    // A ball without a snake counts as length 0 and has no skin override.
    return snake ? snake->BallCount() : 0;
}

SkinUserBase* Ball::SkinOverride() const {
    return snake ? snake->skinOverride.Get() : nullptr;
}

}  // namespace coilrun
