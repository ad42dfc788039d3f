#pragma once

#include "gameplay/ai/a_star.h"

namespace coilrun {

class AI;

/// How a snake can move: never down, never through a wall, and into a block only from below and with a ball
/// to spare. A block costs its value, and a ball item next to nothing.
class AI_AStarEvaluator_GoToItemTarget final : public IAStarEvaluator {
public:
    static constexpr float minCost = 0.01f;

    Ref<Grid> grid;
    Ref<AI> ai;

    float Heuristic(Coordinates start, Coordinates end) const override;
    float Cost(Coordinates start, Coordinates end) const override;
    bool Passable(Coordinates start, Coordinates end) const override;
    Grid::Neighborhood Neighbors(Coordinates c) const override { return grid->Neighbors(c); }
};

}  // namespace coilrun
