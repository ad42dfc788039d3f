/*
 * Hangs skin applicators on objects that are already in the scene, so that named items of a worn
 * skin can drive the spawner, the ball movement, fury, the score, the block colours and the
 * player's snake. `BuildTuning` looks up the managers and ends with `ShapeBySkin`, which also
 * serves alone for a snake that needs just the shape items.
 */
#include "scene/board/tuning.h"

#include "engine/scene/scene.h"
#include "gameplay/tuning/look_applicators.h"
#include "gameplay/tuning/rule_applicators.h"

namespace coilrun {
namespace {

/// An applicator takes its target from the object that it is on.
template <class Applicator>
void Apply(Symbol item, Component& target) {
    // The applicator goes on the target's own object, so several can sit side by side there, told
    // apart by their item names.
    target.Object().Add<Applicator>().skinItemName = item;
}

}  // namespace

void BuildTuning(const Scene& scene, BallSnake& player) {
    auto& generator = *scene.Find<SpawnerSettings>(true);
    Apply<SkinItemApplicator_DisableBallItems>("DisableBallItems", generator);
    Apply<SkinItemApplicator_ForbidBarrageHole>("ForbidBarrageHole", generator);
    Apply<SkinItemApplicator_UseWarmupPhases>("UseWarmupPhases", generator);

    auto& movement = *scene.Find<BallMovementManager>(true);
    Apply<SkinItemApplicator_InitialSpeed>("InitialSpeed", movement);
    Apply<SkinItemApplicator_MaxSpeed>("MaxSpeed", movement);
    Apply<SkinItemApplicator_SetInvincibility>("Invincible", movement);
    Apply<SkinItemApplicator_EBallSpeedMode>("SpeedMode", movement);

    Apply<SkinItemApplicator_DisableFury>("DisableFury", *scene.Find<FuryManager>(true));
    Apply<SkinItemApplicator_Score_SaveBestScore>("SaveBestScore", *scene.Find<ScoreManager>(true));

    auto& blockColors = *scene.Find<BlockColorManager>(true);
    Apply<SkinItemApplicator_BlockBegin>("BlockBegin", blockColors);
    Apply<SkinItemApplicator_BlockEnd>("BlockEnd", blockColors);

    Apply<SkinItemApplicator_SnakeStartBallCount>("StartBallCount", player);
    // Rivals go through this same call, but the start count above is set up for the player alone.
    ShapeBySkin(player);
}

void ShapeBySkin(BallSnake& snake) {
    Apply<SkinItemApplicator_BallSpacingScale>("BallSpacingScale", snake);
    Apply<SkinItemApplicator_SnakeOrientationMode>("BallOrientation", snake);
}

}  // namespace coilrun
