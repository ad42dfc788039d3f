/*
 * Copies a skin's rules for spawning, fury, speed, invincibility, start length and best score into
 * the objects that apply them. Each handler writes a single setting, and only if Target() accepts
 * its reference. Since a written value stays until another replaces it, a skin that lacks an item
 * may leave the previous rule in force.
 */
#pragma once

#include "framework/score/score_manager.h"
#include "gameplay/board/spawner_settings.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/tuning/tuning_items.h"
#include "kits/skin/skin_item_applicator.h"

// These write a skin's rules into the game's managers and restore nothing: the normal rules are a skin too.

namespace coilrun {

class SkinItemApplicator_DisableBallItems : public SkinItemApplicator_BoolBase {
public:
    Ref<SpawnerSettings> spawnManager;

private:
    void OnBoolChange(bool value) override {
        if (Target(spawnManager)) spawnManager->disableBallItem = value;
    }
};

class SkinItemApplicator_ForbidBarrageHole : public SkinItemApplicator_BoolBase {
public:
    Ref<SpawnerSettings> spawnManager;

private:
    void OnBoolChange(bool value) override {
        if (Target(spawnManager)) spawnManager->forbidBarrageHole = value;
    }
};

class SkinItemApplicator_UseWarmupPhases : public SkinItemApplicator_BoolBase {
public:
    Ref<SpawnerSettings> spawnManager;

private:
    void OnBoolChange(bool value) override {
        if (Target(spawnManager)) spawnManager->useWarmupPhases = value;
    }
};

class SkinItemApplicator_DisableFury : public SkinItemApplicator_BoolBase {
public:
    Ref<FuryManager> furyManager;

private:
    void OnBoolChange(bool value) override {
        // The item says disabled and the manager takes available, hence the negation: true in the
        // skin switches fury off.
        if (Target(furyManager)) furyManager->SetInstanceFuryAvailable(!value);
    }
};

class SkinItemApplicator_InitialSpeed : public SkinItemApplicator_FloatBase {
public:
    Ref<BallMovementManager> ballMovementManager;

private:
    void OnFloatChange(float value) override {
        // The start of the speed range, and in the milestone mode the speed that the gain
        // multiplies.
        if (Target(ballMovementManager)) ballMovementManager->verticalSpeed = value;
    }
};

class SkinItemApplicator_MaxSpeed : public SkinItemApplicator_FloatBase {
public:
    Ref<BallMovementManager> ballMovementManager;

private:
    void OnFloatChange(float value) override {
        // The end of the speed range. The milestone mode heeds it only when its remote setting
        // clamps the speed.
        if (Target(ballMovementManager)) ballMovementManager->verticalSpeedMax = value;
    }
};

class SkinItemApplicator_SetInvincibility : public SkinItemApplicator_BoolBase {
public:
    Ref<BallMovementManager> ballMovementManager;

private:
    void OnBoolChange(bool value) override {
        // This reaches every snake, because BallSnake::Invincible() asks the manager as well as
        // the snake's own flag.
        if (Target(ballMovementManager)) ballMovementManager->SetInvincible(value);
    }
};

class SkinItemApplicator_SnakeStartBallCount : public SkinItemApplicator_IntBase {
public:
    Ref<BallSnake> ballSnake;

private:
    void OnIntChange(int value) override {
        // Only the number is stored; a snake already on the board keeps its balls.
        if (Target(ballSnake)) ballSnake->SetStartBallCount(value);
    }
};

/// Unlike the others, it writes nothing while it is disabled.
class SkinItemApplicator_EBallSpeedMode : public SkinItemApplicatorBase {
public:
    Ref<BallMovementManager> ballMovementManager;

    SkinItemRead Reads() const override { return SkinItemRead::Of<SkinItem_EBallSpeedMode>(skinItemName); }

private:
    void OnSkinChange() override {
        const auto* item = GetSkinItem<SkinItem_EBallSpeedMode>(skinItemName);
        // BaseVerticalSpeed() switches on this mode at each call, so a new mode counts at once,
        // even in the middle of a run.
        if (Enabled() && item && Target(ballMovementManager)) ballMovementManager->ballSpeedMode = item->mode;
    }
};

class SkinItemApplicator_Score_SaveBestScore : public SkinItemApplicator_BoolBase {
public:
    Ref<ScoreManager> scoreManager;

private:
    void OnBoolChange(bool value) override {
        if (Target(scoreManager)) scoreManager->saveBestScore = value;
    }
};

}  // namespace coilrun
