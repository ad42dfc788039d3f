/*
 * Thinks for a computer snake and moves its finger. Each fixed step weighs the ball items, plans
 * again if the plan is stale, takes the next point of the path as target and pulls the finger
 * towards it. The plan exists twice: `computedPath` stays whole so that it can be reused, while
 * `pathToItemTarget` is a copy that shrinks as the snake climbs. A plan is reused while its inputs
 * and the pieces its searches read are the same. The first Update of play puts the finger on the
 * snake and presses it.
 */
#include "gameplay/ai/ai_brain.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/gizmo_utility.h"
#include "gameplay/ai/ai.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/board/spawner.h"
#include "gameplay/pieces/ball_item.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {
namespace {

constexpr std::size_t usualPathLength = 128;
/// The aim stays this far inside its cell.
constexpr float aimMargin = 0.5f;

void DrawMarker(Vec2 point, float radius, Color color) {
    const GizmoColor scope(color);
    DebugLines::DrawCircle({point, 0}, radius);
}

void DrawSegment(Vec2 from, Vec2 to, Color color) {
    const GizmoColor scope(color);
    DebugLines::Draw({from, 0}, {to, 0});
}

}  // namespace

Vec2 AI_Brain::Position_Visual() const {
    return ai->Position_Visual();
}

Vec2 AI_Brain::Position_Physical() const {
    return ai->Position_Physical();
}

const BallItem* AI_Brain::ItemTarget() const {
    return itemTarget;
}

void AI_Brain::OnAwake() {
    grid = Spawner::Instance()->grid;
    aStarEvaluator_GoToItemTarget.grid = grid;
    aStarEvaluator_GoToItemTarget.ai = ai;
    topLine.resize(grid->Width());
    pathToItemTarget.reserve(usualPathLength);
    computedPath.reserve(usualPathLength);
}

void AI_Brain::OnEnable() {
    GameBehaviour::OnEnable();
    // The plan of its last life leads through another part of the board.
    ForgetPlan();
    // OnGameStart sets the flag for a brain that is enabled before the start. One that is lent
    // during a game sets it here.
    if (Started()) firstUpdateAfterGameStart = true;
}

void AI_Brain::ForgetPlan() {
    itemTarget = nullptr;
    pathToItemTarget.clear();
    // Without inputs to compare with, the next UpdatePath has to search.
    plannedFrom.reset();
    idleElapsedTime = 0;
    lastTargetChangeDirection = 0;
}

bool AI_Brain::CanThink() const {
    return GetGame().IsPlaying() && ai->snake->MainBall();
}

void AI_Brain::Update() {
    // The flag stays up until the snake can think, so the set-up is put off, not lost.
    if (!firstUpdateAfterGameStart || !CanThink()) return;
    firstUpdateAfterGameStart = false;
    // Starts the spring at rest on the head. Otherwise the finger would swing over from where it
    // was in its last life.
    simulatedFinger = target = Position_Physical();
    simulatedFinger_Velocity = 0;
    lastCoordinates = OwnCell();
    // The target comes before the press, so that whoever hears of the press finds the finger in
    // place.
    ai->input->SetTarget(simulatedFinger);
    ai->input->Press();
}

void AI_Brain::FixedStep() {
    if (CanThink()) Process();
}

// The order matters: the target decides the path, the path gives the point to aim at, and the
// finger is pulled to that point. The idle check comes last because it has to know whether this
// step has replanned.
void AI_Brain::Process() {
    const Head head{Position_Physical(), Position_Visual()};
    const bool stale = UpdateTarget(head) || (!itemTarget && PathEndsFarFromTop());
    if (stale) UpdatePath(head.visual);
    const bool ranOut = UpdatePathFollowing(head);
    // The aim for this step is already set, so the new path steers from the next step on.
    if (ranOut) UpdatePath(head.visual);
    UpdateSimulatedFinger(head);
    ReplanWhenIdle(stale || ranOut, head);
}

bool AI_Brain::PathEndsFarFromTop() const {
    const int lastGoodLine =
        grid->CurrentEndLineIndex() - AIManager::Instance()->recomputeNoTargetPathLinePeriod;
    // An empty path does not count here, as UpdatePathFollowing reports it as run out.
    return !pathToItemTarget.empty() &&
           grid->WorldPositionToCoordinates(pathToItemTarget.back()).i < lastGoodLine;
}

void AI_Brain::ReplanWhenIdle(bool replanned, const Head& head) {
    const Coordinates cell = OwnCell(head.physical);
    // Stores the new cell and compares it with the old one in one go.
    if (cell != std::exchange(lastCoordinates, cell)) {
        idleElapsedTime = 0;
    } else if (!replanned) {
        // Counts only steps in the same cell without a replan. A replan holds the clock where it
        // is, and only a new cell or a full wait sets it back to 0.
        idleElapsedTime += Time::Delta();
        if (idleElapsedTime < AIManager::Instance()->maxIdleTime) return;
        idleElapsedTime = 0;
        Log::Info("UpdatePath : because idle");
        UpdatePath(head.visual);
    }
}

bool AI_Brain::UpdateTarget(const Head& head) {
    BallItem* candidate = nullptr;
    // Infinite fitness never beats this, so items that are behind or worth nothing are not chosen.
    // With no other item the target becomes null and the plan heads for the top line.
    float bestFitness = infinity;
    for (BallItem* item : BallItemManager::Instance()->BallItems()) {
        if (const float fitness = Fitness(*item, head.physical, head.visual); fitness < bestFitness) {
            bestFitness = fitness;
            candidate = item;
        }
    }
    return std::exchange(itemTarget, candidate) != candidate;
}

float AI_Brain::ComputeBallFitness(const BallItem& item) const {
    return Fitness(item, Position_Physical(), Position_Visual());
}

float AI_Brain::Fitness(const BallItem& item, Vec2 physical, Vec2 visual) {
    const Vec2 position = item.Position();
    // Short, so that the items behind, most of them, cost the weighing loop next to nothing.
    return position.y <= physical.y ? infinity : FitnessAhead(item, position, visual);
}

float AI_Brain::FitnessAhead(const BallItem& item, Vec2 position, Vec2 visual) {
    const float weight = AIManager::Instance()->fitness_ballItemValueLogarithmWeight;
    // With a weight of 10, an item of value 10 has a worth of log10(100) = 2, so at distance 6 it
    // scores 3. An item of value 1 has a worth of 1 and has to be within 3 to match it.
    const float worth = std::log10(weight * static_cast<float>(item.Value()));
    // When weight times value is 1 or less, the logarithm is not positive. Dividing by it would
    // give no number to compare, or a negative one that beats every real item.
    return worth > 0 ? glm::distance(position, visual) / worth : infinity;
}

void AI_Brain::UpdatePath(Vec2 visual) {
    const PlanInputs inputs = CurrentPlanInputs(visual);
    // A snake stuck behind a wall asks again every step, of a board that has not changed.
    if (inputs != plannedFrom || !aStarEvaluator_GoToItemTarget.read.Unchanged()) Plan(inputs);
    // Copied even when the plan is reused, because following has removed points from the last
    // copy.
    pathToItemTarget.assign(computedPath.begin(), computedPath.end());
}

AI_Brain::PlanInputs AI_Brain::CurrentPlanInputs(Vec2 visual) const {
    std::optional<Coordinates> goal;
    // Kept as a cell, so an item that shifts within its cell does not force a new search.
    if (itemTarget) goal = grid->WorldPositionToCoordinates(itemTarget->Position());
    return {.start = grid->WorldPositionToCoordinates(visual),
            .goal = goal,
            .ballCount = ai->snake->BallCount(),
            .width = grid->Width(),
            .cellSize = grid->CellSize(),
            .gridChanges = grid->Changes()};
}

void AI_Brain::Plan(const PlanInputs& inputs) {
    // Compared after the searches: a higher count means that one of them gave up, and then the
    // plan is not kept for reuse.
    const std::uint64_t giveUps = AStar::GiveUps();
    // Forgotten before the first search, so that the notes cover all the searches of this plan and
    // none of an earlier one.
    aStarEvaluator_GoToItemTarget.read.Forget();
    // Each search leaves its path there: the item's, when it leads on to the top, else the top's.
    const std::optional<Coordinates>& goal = inputs.goal;
    // The tests run from left to right. The middle one leaves the item's path in `computedPath`,
    // and CanTravelTo does not touch it, so it stands if the top can be reached from the item. In
    // the other cases the path to the top replaces it.
    if (!goal || ComputePathToGoal(inputs.start, *goal).empty() || !CanTravelTo(*goal, TopLine()))
        ComputePathToGoals(inputs.start, TopLine());
    // A search that gave up says so each time it is made.
    if (AStar::GiveUps() == giveUps) plannedFrom = inputs;
}

bool AI_Brain::UpdatePathFollowing(const Head& head) {
    if (pathToItemTarget.empty()) {
        // With no way to go, the snake holds the centre of its own column, and the answer asks for
        // a new plan every step.
        SetTargetSegment(grid->CoordinatesToWorldPosition(OwnCell(head.physical)));
        return true;
    }
    const float beyondFirst = head.physical.y - pathToItemTarget.front().y;
    if (pathToItemTarget.size() == 1) {
        SetTargetSegment(pathToItemTarget.front());
        // The last point is kept as the aim even once it is passed, and the path counts as run out
        // only when the head is above it.
        return beyondFirst > 0;
    }
    // Aims one point ahead of the first. With points at heights 4, 5 and 6 and the head at 4.2,
    // the aim is 5 and the 4 is dropped. The next step aims at 6 and keeps the 5 until the head
    // gets there.
    SetTargetSegment(pathToItemTarget[1]);
    if (beyondFirst >= 0) pathToItemTarget.erase(pathToItemTarget.begin());
    return false;
}

void AI_Brain::SetTargetSegment(Vec2 end) {
    // A step straight up leaves x alone and so keeps the offset.
    if (end.x != targetSegmentEnd.x) {
        const float direction = end.x > targetSegmentEnd.x ? 1 : -1;
        // Only a turn to the other side draws a new offset. In a cell 2 wide it lies within 2 / 2
        // - 0.5 = 0.5 of the centre. ForgetPlan sets the direction to 0, which matches neither
        // side, so the first turn of a life always draws.
        if (std::exchange(lastTargetChangeDirection, direction) != direction)
            targetOffset = {Random::Play().Range(-1.0f, 1.0f) * (grid->CellSize().x / 2 - aimMargin), 0};
    }
    SetTargetWithoutSegment(end);
}

void AI_Brain::UpdateSimulatedFinger(const Head& head) {
    const AIManager& tuning = *AIManager::Instance();
    // A damped spring. At distance 2, stiffness 50, speed 4 and friction 5, the pull is 100 and
    // the drag 20. A step of 0.02 then raises the speed by 1.6 to 5.6.
    const float pull = (TargetWithOffset().x - simulatedFinger.x) * tuning.simulatedFinger_SpringStiffness;
    const float drag = simulatedFinger_Velocity * tuning.simulatedFinger_SpringFriction;
    simulatedFinger_Velocity += (pull - drag) * Time::Delta();
    // Moves by the speed just updated, here 5.6 * 0.02 = 0.112. Only x is on the spring, while y
    // sticks to the head.
    simulatedFinger = {simulatedFinger.x + simulatedFinger_Velocity * Time::Delta(), head.visual.y};
    ai->input->SetTarget(simulatedFinger);
}

AI_Brain::WorldPath AI_Brain::ComputePathToGoal(Coordinates start, Coordinates goal) {
    return ToWorld(AStar::Search(aStarEvaluator_GoToItemTarget, start, goal));
}

AI_Brain::WorldPath AI_Brain::ComputePathToGoals(Coordinates start, std::span<const Coordinates> goals) {
    return ToWorld(AStar::Search(aStarEvaluator_GoToItemTarget, start, goals));
}

bool AI_Brain::CanTravelTo(Vec2 start, Vec2 goal) const {
    return CanTravelTo(grid->WorldPositionToCoordinates(start), grid->WorldPositionToCoordinates(goal));
}

bool AI_Brain::CanTravelTo(Coordinates start, Coordinates goal) const {
    return AStar::CanTravelTo(aStarEvaluator_GoToItemTarget, start, goal);
}

bool AI_Brain::CanTravelTo(Coordinates start, std::span<const Coordinates> goals) const {
    return AStar::CanTravelTo(aStarEvaluator_GoToItemTarget, start, goals);
}

Coordinates AI_Brain::OwnCell(Vec2 physical) const {
    return grid->WorldPositionToCoordinates(physical);
}

std::span<const Coordinates> AI_Brain::TopLine() {
    int column = 0;
    for (Coordinates& cell : topLine) cell = {grid->CurrentEndLineIndex(), column++};
    return topLine;
}

AI_Brain::WorldPath AI_Brain::ToWorld(std::optional<AStar::Path> cells) {
    // Any new path overwrites the kept plan, so its inputs must go as well. Plan stores them again
    // after its last search.
    plannedFrom.reset();
    computedPath.clear();
    // A search that gave up and a goal out of reach both come out as an empty path. The cells are
    // in memory shared by all searches, so they are turned into points here, before another search
    // can overwrite them.
    for (const Coordinates cell : cells.value_or(AStar::Path()))
        computedPath.push_back(grid->CoordinatesToWorldPosition(cell));
    return computedPath;
}

void AI_Brain::DrawOverlay() {
    // The grid is not there until OnAwake has run.
    if (!grid) return;
    const Color white{1, 1, 1, 1};
    DrawMarker(grid->CoordinatesToWorldPosition(OwnCell()), 0.5f, {1, 0, 0, 1});
    DrawMarker(target, 0.25f, {0, 1, 0, 1});
    DrawMarker(TargetWithOffset(), 0.25f, white);
    DrawMarker(simulatedFinger, 0.1f, {0, 1, 1, 1});
    // Starts at the second point, so a path of one point or none draws no segment.
    for (std::size_t i = 1; i < pathToItemTarget.size(); ++i)
        DrawSegment(pathToItemTarget[i - 1], pathToItemTarget[i], {0, 0, 1, 1});
    if (itemTarget) DrawSegment(Position_Visual(), itemTarget->Position(), white);
}

}  // namespace coilrun
