#include "scene/board/board.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/board/geometry.h"
#include "gameplay/board/grid.h"
#include "gameplay/board/legacy_spawner_logic.h"
#include "gameplay/board/spawner.h"
#include "gameplay/board/spawner_logic_selector.h"
#include "gameplay/board/spawner_settings.h"
#include "gameplay/camera/camera_follow_controller.h"
#include "gameplay/camera/screen_shape.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/pieces/ball_item.h"
#include "gameplay/pieces/bar.h"
#include "gameplay/pieces/block.h"
#include "gameplay/pieces/block_color_manager.h"
#include "gameplay/snake/ball_color_manager.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/snake/player_input.h"
#include "kits/button/touch_button_controller.h"
#include "scene/board/backdrop.h"
#include "scene/board/board_sounds.h"
#include "scene/board/figures.h"
#include "scene/board/models.h"
#include "scene/board/tuning.h"
#include "scene/stage.h"

namespace coilrun {
namespace {

/// The climbing speeds are rules, and so come from a skin.
void TuneMovement(BallMovementManager& movement) {
    movement.verticalSmoothTime = 0.04f;
    movement.horizontalCentimeterToWorldUnit = 2.5f;
    movement.horizontalSpeedMax = 100;
    movement.horizontalSmoothTime = 0.05f;
    movement.horizontalAmplitudeMax = 5.1f;
    movement.verticalToHorizontalTreshold = 40;
    movement.verticalToHorizontalWeight = 0.5f;
    movement.delayBetweenHitByHitCountCurve =
        KeyCurve::Straight({{1, 0.16f}, {8, 0.075f}, {25, 0.045f}, {50, 0.03f}});
}

void BuildManagers(const Stage& stage) {
    SceneObject& registries = stage.System("Registries");
    registries.Add<BallSnakeManager>();
    registries.Add<BlockManager>();
    registries.Add<BallItemManager>();
    registries.Add<BarManager>();

    TuneMovement(stage.System("Movement").Add<BallMovementManager>());
    stage.System("Ball colors").Add<BallColorManager>();

    stage.System("Block colors").Add<BlockColorManager>().useColor = true;

    auto& fury = stage.System("Fury").Add<FuryManager>();
    fury.furyOptionController = fury.Object().Add<FuryOptionController>();
    // Slow enough not to strobe.
    fury.loopPeriod = 0.8f;
}

void BuildStick(SceneObject& object) {
    using Controller = TouchButtonController;
    auto& controller = object.Add<Controller>();
    controller.controlledButton = object.Add<Button>();
    // A finger that stayed down through a break steers again.
    controller.touchStartMode = Controller::ETouchStartMode::DontNeedToTap;
    controller.touchCancelationMode = Controller::ETouchCancelationMode::NeverCancel;
    object.Add<GameStick>().touchButtonController = controller;
}

SnakeParts BuildPlayer(SceneObject& object) {
    const SnakeParts parts = BuildSnake(object);
    auto& input = object.Add<Player_Input>();
    input.ballSnake = parts.snake;
    parts.snake.input = input;
    parts.snake.player = true;
    return parts;
}

Camera& BuildCamera(SceneObject& object) {
    object.SetPosition({0, 0, -10});
    auto& camera = object.Add<Camera>();
    object.Add<AdaptOffsetYWithRatioChangeOnAwake>().offsetY = 3;
    auto& width = object.Add<CameraAdaptSizeToKeepSameWidth>();
    width.cameraComponent = camera;
    width.width = viewWidth;
    auto& follow = object.Add<CameraFollowController>();
    follow.smoothTime = 0.2f;
    follow.aheadInPlay = board::aheadInPlay;
    // Within the half unit that the board ahead may lack, also where a 3:4 screen under the deepest strip has
    // room for only 7.85 units ahead while the roulette covers its foot.
    follow.mostShortAhead = 0.3f;
    // So that only what the head has passed lies under a panel at the foot: a block beside the head reaches a
    // block's height and the head's radius below it.
    follow.clearAboveTheFoot = board::cell + board::ballRadius;
    return camera;
}

SpawnerLogicSelector& BuildGenerator(SceneObject& object) {
    object.Add<SpawnerSettings>().maxBlockValue = 50;
    auto& spawner = object.Add<Spawner>();
    spawner.grid = object.Add<Grid>();
    spawner.grid->spawner = spawner;
    spawner.logic = object.Add<LegacySpawnerLogic>();
    auto& selector = object.Add<SpawnerLogicSelector>();
    selector.LegacyLogic = spawner.logic;
    return selector;
}

}  // namespace

Board BuildBoard(const Stage& stage) {
    BuildManagers(stage);
    BuildStick(stage.System("Stick"));
    stage.System("Figures").Add<FigurePlacer>();
    SceneObject& pools = stage.scene.Create("Pools");
    BuildPools(pools);
    const SnakeParts player = BuildPlayer(stage.scene.Create("Player"));
    player.snake.Object().Add<BoardSounds>().player = player.snake;

    Camera& camera = BuildCamera(stage.scene.Create("Camera"));
    BuildBackdrop(camera);
    SpawnerLogicSelector& logics = BuildGenerator(camera.Object().AddChild("Generator"));
    BuildTuning(stage.scene, player.snake);
    return {pools, logics, player};
}

}  // namespace coilrun
