/*
 * Extends the board fixture with computer snakes, their spawn points and placements. The
 * constructor wires one model snake completely, and AIFactory then hands out snakes built like it,
 * so a test that needs another component on every rival adds it to the model first.
 */
#pragma once

#include "gameplay/ai/ai.h"
#include "gameplay/ai/ai_brain.h"
#include "gameplay/ai/ai_spawn_point.h"
#include "gameplay/board_fixture.h"
#include "gameplay/versus/placement_manager.h"

namespace coilrun {

/// A board with a pool of computer snakes. All snakes stand still until a test gives them speed.
class RivalTest : public BoardTest {
protected:
    RivalTest() {
        movement.verticalSpeed = movement.verticalSpeedMax = 0;
        rivals.maxAICount = 3;
        AddPool<AISpawnPointFactory, AISpawnPoint>();
        SceneObject& object = model.Object();
        model.snake = AddSnake(object);
        model.snake->ai = model;
        // Snake and model must share one AI_Input, through which the AI steers.
        model.snake->input = model.input = object.Add<AI_Input>();
        model.brain = object.Add<AI_Brain>();
        model.brain->ai = model;
        AddPlacement(*model.snake);
        AddPlacement(player);
    }

    static void AddPlacement(BallSnake& snake) {
        snake.placement = snake.Object().Add<Placement>();
        snake.placement->snake = snake;
        snake.placement->textComponent = snake.Object().Add<WorldText>();
    }

    /// A rival that has entered from above, launched there.
    AI& AddRival(Vec2 position, int balls = 5) {
        AI& ai = AIFactory::Instance()->CreateAI();
        ai.Object().SetPosition({position, 0});
        // Set before the frames below, in which the snake enters with this many balls.
        ai.snake->startBallCount = balls;
        placements.NotifySpawnAI(true);
        RunFrames(2);
        return ai;
    }

    void MoveHead(const BallSnake& snake, Vec2 position) {
        // Moves the head ball itself, and the two frames let the rest of the game take note of its
        // new place.
        snake.MainBall()->movementController->SetPosition_Physical({position, 0});
        RunFrames(2);
    }

    AIManager& rivals = *Scene::Main().FindAll<AIManager>(true).front();
    PlacementManager& placements = Make<PlacementManager>();
    AI& model = AddPool<AIFactory, AI>();
};

}  // namespace coilrun
