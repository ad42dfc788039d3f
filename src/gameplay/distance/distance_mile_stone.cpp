#include "gameplay/distance/distance_mile_stone.h"

#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_collider.h"
#include "gameplay/snake/ball_snake.h"
#include "kits/ads/in_game_ads_caller.h"

namespace coilrun {

void DistanceMileStone::SetUp(float distance) {
    Show(true);
    text->Format("{}m", distance);
    trigger->SetEnabled(true);
}

void DistanceMileStone::OnAwake() {
    PutAway();
    trigger->onTriggerEnter.Subscribe(this, &DistanceMileStone::OnTriggerEnter);
}

void DistanceMileStone::OnGameOverCancelled() {
    // The revived snake may still have it ahead, and must see what speeds it up.
    Show(trigger->Enabled());
}

void DistanceMileStone::PutAway() {
    Show(false);
    // Left armed where the last run put it, it would break into a later run of any mode.
    trigger->SetEnabled(false);
}

void DistanceMileStone::OnTriggerEnter(Collider& other) {
    const Ball* ball = Ball_Collider::BallOf(other);
    if (!ball) return;
    if (InGameAdsCaller* caller = InGameAdsCaller::Instance()) caller->ShowInterstitial();
    if (ball->Snake()->player) ball->Snake()->AddMilestone();
}

}  // namespace coilrun
