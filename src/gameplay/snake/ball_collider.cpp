/*
 * Settles what happens when a snake's head touches a ball of another snake. Trigger entries and
 * newly begun contacts both lead to the same decision, which weighs fury, whether the ball met is
 * a head, and the two lengths. The touching head then crashes, bites or does nothing, and either
 * of the first two pays a kill reward once the losing snake has no balls left.
 */
#include "gameplay/snake/ball_collider.h"

#include "engine/physics/collider.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/fury/boost_controller.h"
#include "gameplay/fury/fury_controller.h"
#include "gameplay/pieces/point_fx.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

Ball* Ball_Collider::BallOf(const Collider& other) {
    const auto* marker = other.Object().Get<Ball_Collider>();
    return marker ? marker->ball.Get() : nullptr;
}

void Ball_Collider::Wake() {
    collider->onTriggerEnter.Subscribe(this, &Ball_Collider::Meet);
    collider->onContact.Subscribe(this, [this](const Contact& contact) {
        if (contact.began) Meet(contact.other);
    });
    // Heads that cannot eat each other pass through each other.
    collider->onDecideBlocking.Subscribe(this, [](const Contact& contact, bool& blocking) {
        if (BallOf(contact.other)) blocking = false;
    });
}

void Ball_Collider::Meet(Collider& other) {
    Ball* prey = BallOf(other);
    if (!prey || !Game::Instance()->IsGameStarted() || ball->Killed() || prey->Killed()) return;
    const BallSnake& own = *ball->Snake();
    BallSnake& rival = *prey->Snake();
    // Each head judges the meeting from its own side, and a touched body ball starts nothing. When
    // neither snake is in fury a head is bitten only by a longer snake: 8 balls bite a head
    // leading 5, but with 5 against 5 neither bites.
    if (&own == &rival || own.MainBall() != ball) return;
    if (rival.InFury()) {
        if (!own.InFury()) CrashInto(rival);
    } else if (own.InFury() || prey != rival.MainBall() || rival.BallCount() < own.BallCount()) {
        Eat(*prey);
    }
}

void Ball_Collider::CrashInto(BallSnake& furious) {
    const BallSnake& own = *ball->Snake();
    const Vec3 position = ball->Position();
    ball->Hit(nullptr);
    if (own.BallCount() == 0) RewardKill(furious, position, own.BaseVerticalSpeedWithModifiers());
}

void Ball_Collider::Eat(Ball& prey) {
    const AIManager& tuning = *AIManager::Instance();
    BallSnake& own = *ball->Snake();
    BallSnake& rival = *prey.Snake();
    const Vec3 position = prey.Position();
    // Read before the cut, because biting the last ball runs the rival's death, which hands a
    // computer snake back to its pool.
    const float rivalSpeed = rival.BaseVerticalSpeedWithModifiers();

    // Biting index 3 of 10 balls takes 7 off the rival, yet the eater is given the same 1 whatever
    // the bite removed.
    rival.Cut(prey);
    own.Give(1);
    if (tuning.boostWhenEatOtherSnake)
        own.boostController->StartBoost(tuning.boostDuration, tuning.boost, rivalSpeed);
    if (rival.BallCount() > 0) return;

    if (tuning.startFuryWhenKillOtherSnake)
        own.furyController->StartFury(tuning.furyDurationWhenKillOtherSnake);
    RewardKill(own, position, rivalSpeed);
    if (own.player) BallSnake::NotifyPlayerKilledOtherVSPlayer();
}

void Ball_Collider::RewardKill(BallSnake& killer, Vec3 position, float victimSpeed) {
    const int points = AIManager::Instance()->additionalPointByKill;
    killer.AddScore(points, true);
    if (killer.player) CreatePointFx(points, position, victimSpeed);
}

void Ball_Collider::CreatePointFx(int value, Vec3 position, float speed) {
    PointFx& effect = PointFxFactory::Instance()->CreatePointFx();
    effect.Object().SetPosition({position.x, position.y, 0});
    effect.value = value;
    effect.movement->speed = speed;
}

}  // namespace coilrun
