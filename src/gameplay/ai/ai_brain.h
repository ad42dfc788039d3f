#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/game/game_behaviour.h"
#include "gameplay/ai/a_star_evaluator.h"

namespace coilrun {

class BallItem;

/// Steers a computer snake. It picks a ball item, plans a path there, and follows it with a finger on a
/// spring, so that the snake weaves as a person's does.
class AI_Brain : public GameBehaviour {
public:
    /// Cell centres; empty when there is no way. Valid until the brain next computes one.
    using WorldPath = std::span<const Vec2>;

    Ref<AI> ai;

    Vec2 Target() const { return target; }
    void SetTarget(Vec2 value) { target = value; }
    Vec2 TargetWithOffset() const { return target + targetOffset; }
    Vec2 SimulatedFinger() const { return simulatedFinger; }
    Vec2 Position_Visual() const;
    Vec2 Position_Physical() const;
    const BallItem* ItemTarget() const;
    /// What is left of the plan.
    WorldPath PathToItemTarget() const { return pathToItemTarget; }

    /// One fixed step of thought and steering.
    void Process();
    /// Lower is better; infinite for an item that the snake has passed.
    float ComputeBallFitness(const BallItem& item) const;
    /// Plans for the item, unless it is out of reach or in a dead end; then for the top of the board.
    void UpdatePath() { UpdatePath(Position_Visual()); }

    WorldPath ComputePathToGoal(Coordinates start, Coordinates goal);
    WorldPath ComputePathToGoals(Coordinates start, std::span<const Coordinates> goals);
    bool CanTravelTo(Vec2 start, Vec2 goal) const;
    bool CanTravelTo(Coordinates start, Coordinates goal) const;
    bool CanTravelTo(Coordinates start, std::span<const Coordinates> goals) const;

    /// Aims at the end of a step of the path. Each turn the other way misses the cell's centre differently.
    void SetTargetSegment(Vec2 end);
    void SetTargetWithoutSegment(Vec2 point) { target = targetSegmentEnd = point; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnLoadGame() override { ForgetPlan(); }
    void OnGameStart() override { firstUpdateAfterGameStart = true; }
    void FixedStep() override;
    void Update() override;
    void DrawOverlay() override;

    /// All that a plan is made from but the grid's pieces, which the rules keep track of.
    struct PlanInputs {
        Coordinates start;
        std::optional<Coordinates> goal;
        int ballCount = 0;
        int width = 0;
        Vec2 cellSize{};
        std::uint64_t gridChanges = 0;

        bool operator==(const PlanInputs&) const = default;
    };

    /// Where the head is, read once a step: thinking and steering move nothing.
    struct Head {
        Vec2 physical;
        Vec2 visual;
    };

    bool CanThink() const;
    /// Answers whether it chose another item.
    bool UpdateTarget(const Head& head);
    void UpdatePath(Vec2 visual);
    /// Answers whether the path has run out.
    bool UpdatePathFollowing(const Head& head);
    void UpdateSimulatedFinger(const Head& head);
    /// `ComputeBallFitness` from where the snake is.
    static float Fitness(const BallItem& item, Vec2 physical, Vec2 visual);
    /// Of an item at `position`, ahead of the snake.
    static float FitnessAhead(const BallItem& item, Vec2 position, Vec2 visual);
    void ForgetPlan();
    PlanInputs CurrentPlanInputs(Vec2 visual) const;
    /// Leaves the plan in `computedPath`.
    void Plan(const PlanInputs& inputs);
    bool PathEndsFarFromTop() const;
    void ReplanWhenIdle(bool replanned, const Head& head);
    Coordinates OwnCell() const { return OwnCell(Position_Physical()); }
    Coordinates OwnCell(Vec2 physical) const;
    std::span<const Coordinates> TopLine();
    WorldPath ToWorld(std::optional<AStar::Path> cells);

    Ref<Grid> grid;
    AI_AStarEvaluator_GoToItemTarget aStarEvaluator_GoToItemTarget;
    Ref<BallItem> itemTarget;
    std::vector<Vec2> pathToItemTarget;
    bool firstUpdateAfterGameStart = false;
    Vec2 simulatedFinger{};
    float simulatedFinger_Velocity = 0;
    Vec2 target{};
    Vec2 targetSegmentEnd{};
    Vec2 targetOffset{};
    Coordinates lastCoordinates;
    float idleElapsedTime = 0;
    float lastTargetChangeDirection = 0;

    // Kept between plans, so that planning allocates nothing.
    std::vector<Coordinates> topLine;
    std::vector<Vec2> computedPath;
    /// What `computedPath` was planned from, while it holds a whole plan that searching again would find.
    std::optional<PlanInputs> plannedFrom;
};

}  // namespace coilrun
