/*
 * Builds a small but complete game for the gameplay tests. The members create the managers, the
 * constructor then links them and adds the pools, and the scene sleeps until Load wakes it. A
 * derived fixture can therefore change settings and add components before the run loads. Pieces
 * come from the pool models filled in at the bottom, and BlockAt reads blocks back from the grid.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/continue/continue_manager.h"
#include "framework/score/score_manager.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/board/grid.h"
#include "gameplay/board/legacy_spawner_logic.h"
#include "gameplay/board/spawner.h"
#include "gameplay/board/spawner_settings.h"
#include "gameplay/fury/boost_controller.h"
#include "gameplay/fury/fury_controller.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/pieces/ball_item.h"
#include "gameplay/pieces/bar.h"
#include "gameplay/pieces/block_collider.h"
#include "gameplay/pieces/block_color_manager.h"
#include "gameplay/pieces/block_kinds.h"
#include "gameplay/pieces/burst_fx.h"
#include "gameplay/pieces/layers.h"
#include "gameplay/pieces/point_fx.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_collider.h"
#include "gameplay/snake/ball_color_manager.h"
#include "gameplay/snake/ball_movement_controller.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/snake/input_base.h"
#include "kits/skin/skin_user.h"
#include "support/sdk_test.h"

namespace coilrun {

/// Steers wherever the test says.
class ScriptedInput : public Input_Base {
public:
    bool pressed = false;
    float target = 0;

    bool Pressed() const override { return pressed; }
    float HorizontalTarget() const override { return target; }
};

/// Leaves the board to the test.
class EmptyLineLogic : public ASpawnerLogic {
public:
    void SetUp() override {}
    // Reports the line although nothing stands on it. The call goes through the singleton, so a
    // Spawner must exist by then.
    void CreateNextLine() override { Spawner::Instance()->NotifyLineCreation(); }
};

/// A sleeping run with plain models and an empty board: the player's five balls start at the origin, and cell
/// (x, y) is centred on 2.1 × (x - 2, y). The view stays where it is. Its sizes are its own, not the shipped
/// board's, so that the figures of these tests hold whatever `board::cell` is.
class BoardTest : public SdkTest {
protected:
    // Five columns of this side make the board 10.5 wide, from -5.25 to 5.25.
    static constexpr float cellSide = 2.1f;

    // Runs after the member initialisers below, so the references it links are valid, and before a
    // derived constructor, which can still override these values.
    BoardTest() {
        game.restartMode = EGameRestartMode::ManagedRestart;
        Make<ContinueManager>();
        Make<BallColorManager>();
        Make<BlockColorManager>();
        Make<ColorModeManager>().colors = {colors::red, colors::black, {0, 1, 0}};
        Make<AIManager>();
        fury.furyOptionController = Make<FuryOptionController>();
        movement.verticalSmoothTime = 0.04f;
        movement.horizontalSmoothTime = 0.05f;
        movement.horizontalSpeedMax = 100;
        // The delay falls in a straight line between the keys: a hit count of 2 gives 0.15.
        movement.delayBetweenHitByHitCountCurve = KeyCurve::Straight({{1, 0.2f}, {3, 0.1f}});
        spawner.cellSize = Vec2(cellSide);
        spawner.startOffset = -cellSide / 2;
        // The two need each other: the spawner puts pieces into the grid, and the grid maps points
        // with the spawner's cell size.
        spawner.grid = grid;
        grid.spawner = spawner;
        spawner.logic = Make<EmptyLineLogic>();
        player.player = true;
        AddPools();
    }

    /// Wakes the scene and loads the run in that mode.
    void Load(Symbol mode = "Classic") {
        // The order matters: the mode has to be known before the load, and the scene has to be
        // awake for it.
        modes.defaultGameMode = mode;
        Wake();
        game.LoadGame();
        RunFrames();
    }
    void Play(Symbol mode = "Classic") {
        Load(mode);
        game.GameStart();
    }

    // Static and independent of the other members, since the initialiser of player calls it while
    // the fixture is still being built.
    static BallSnake& AddSnake(SceneObject& object) {
        auto& snake = object.Add<BallSnake>();
        snake.input = object.Add<ScriptedInput>();
        snake.furyController = object.Add<FuryController>();
        snake.boostController = object.Add<BoostController>();
        object.Add<FuryColorController>().snake = snake;
        return snake;
    }
    static ScriptedInput& InputOf(const BallSnake& snake) { return snake.Object().Require<ScriptedInput>(); }

    /// A pool, and its model to fill in.
    template <class Pool, class Item>
    static Item& AddPool() {
        SceneObject& object = Create("Model");
        // Switched off before the item is added, so that the model itself takes no part in the
        // run.
        object.SetActive(false);
        auto& model = object.Add<Item>();
        Make<Pool>().model = model;
        // The caller gets the model, not a piece in play, and must attach its parts before the
        // pool hands out the first piece.
        return model;
    }

    // The arguments swap here, as GetItem takes the line first. Null stands for an empty cell as
    // well as for an item that is no block.
    Block* BlockAt(int x, int y) const { return dynamic_cast<Block*>(grid.GetItem(y, x)); }

    Game& game = Make<Game>();
    GameModeManager& modes = Make<GameModeManager>();
    ScoreManager& score = Make<ScoreManager>();
    SkinManager& skins = Make<SkinManager>();
    BallSnakeManager& snakes = Make<BallSnakeManager>();
    BlockManager& blocks = Make<BlockManager>();
    BallItemManager& items = Make<BallItemManager>();
    BarManager& bars = Make<BarManager>();
    BallMovementManager& movement = Make<BallMovementManager>();
    FuryManager& fury = Make<FuryManager>();
    SpawnerSettings& settings = Make<SpawnerSettings>();
    Spawner& spawner = Make<Spawner>();
    Grid& grid = Make<Grid>();
    BallSnake& player = AddSnake(Create("Player"));

private:
    template <class T>
    static T& AddBelow(const Component& owner) {
        // A new child for each call, so a block's text and its image sit on separate objects.
        return owner.Object().AddChild("Part").Add<T>();
    }

    template <class Pool, class Kind>
    static void AddBlockPool() {
        Kind& block = AddPool<Pool, Kind>();
        SceneObject& object = block.Object();
        object.SetLayer(layers::block);
        block.valueTextComponent = AddBelow<WorldText>(block);
        block.colorImage = AddBelow<SpriteRenderer>(block);
        // As wide as a cell, so blocks in neighbouring columns touch and a full line leaves no
        // opening. The big block's model gets the same size here.
        block.boxCollider = object.Add<BoxCollider>(Vec2(cellSide));
        AnimatorGraph graph;
        graph.Add("Idle");
        graph.Add("Hit");
        block.animator = object.Add<Animator>(graph);
        object.Add<Block_Collider>().block = block;
    }

    template <class Pool, class Kind>
    static void AddBurstPool() {
        Kind& burst = AddPool<Pool, Kind>();
        burst.particleSystemComponent = AddBelow<ParticleSystem>(burst);
    }

    static void AddBallPool() {
        Ball& ball = AddPool<BallFactory, Ball>();
        ball.ballImage = AddBelow<SpriteRenderer>(ball);
        ball.sphereCollider = ball.Object().Add<CircleCollider>(0.25f);
        ball.movementController = ball.Object().Add<Ball_MovementController>();
        // The ball and its controller refer to each other, and further down the contacts share the
        // ball's one circle collider.
        ball.movementController->ball = ball;
        ball.movementController->physicsBody = ball.Object().Add<DynamicBody>();
        ball.movementController->SetEnabled(false);
        auto& contacts = ball.Object().Add<Ball_Collider>();
        contacts.ball = ball;
        contacts.collider = ball.sphereCollider;
    }

    static void AddItemPools() {
        BallItem& item = AddPool<BallItemFactory, BallItem>();
        item.valueTextComponent = AddBelow<WorldText>(item);
        item.BallImage = AddBelow<SpriteRenderer>(item);
        item.top = item.Object().AddChild("Top");
        item.skinUser = item.Object().Add<SkinUserSimple>();
        // A trigger reports contact without blocking, so a snake runs through the item it picks
        // up.
        item.Object().Add<CircleCollider>(0.45f).SetTrigger(true);
        item.Object().Add<BallItem_Collider>().ballItem = item;

        Bar& bar = AddPool<BarFactory, Bar>();
        bar.image = AddBelow<SpriteRenderer>(bar);
        bar.boxCollider = bar.Object().Add<BoxCollider>();
        bar.SetHeight(cellSide);
    }

    // The five block kinds share one recipe and differ here in their types alone. Finish lines
    // have no pool in this fixture, so a test that needs one adds it.
    static void AddPools() {
        AddBallPool();
        AddItemPools();
        AddBlockPool<BlockFactory, Block>();
        AddBlockPool<FuryBlockFactory, FuryBlock>();
        AddBlockPool<InterBlockFactory, InterBlock>();
        AddBlockPool<BonusBlockFactory, BonusBlock>();
        AddBlockPool<BigBlockFactory, BigBlock>();
        AddBurstPool<BallFxFactory, BallFx>();
        AddBurstPool<BlockFxFactory, BlockFx>();
        PointFx& points = AddPool<PointFxFactory, PointFx>();
        points.valueText = AddBelow<WorldText>(points);
        points.movement = points.Object().Add<PointFx_Movement>();
    }
};

}  // namespace coilrun
