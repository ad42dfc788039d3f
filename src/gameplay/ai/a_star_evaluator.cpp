#include "gameplay/ai/a_star_evaluator.h"

#include <cstdlib>

#include "gameplay/ai/ai.h"
#include "gameplay/pieces/ball_item.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

float AI_AStarEvaluator_GoToItemTarget::Heuristic(Coordinates start, Coordinates end) const {
    return minCost * static_cast<float>(std::abs(end.j - start.j) + std::abs(end.i - start.i));
}

float AI_AStarEvaluator_GoToItemTarget::Cost(Coordinates start, Coordinates end) const {
    const SpawnItem* item = grid->GetItem(end);
    if (!item) return 1;
    if (const auto* block = dynamic_cast<const Block*>(item)) return static_cast<float>(block->Value()) + 1;
    return dynamic_cast<const BallItem*>(item) || dynamic_cast<const BallItem*>(grid->GetItem(start))
               ? minCost
               : 1;
}

bool AI_AStarEvaluator_GoToItemTarget::Passable(Coordinates start, Coordinates end) const {
    if (end.i < start.i) return false;
    if (const auto* block = dynamic_cast<const Block*>(grid->GetItem(end)))
        return end.i > start.i && block->Value() < ai->snake->BallCount();
    return !grid->IsThereAWallBetween(start, end);
}

}  // namespace coilrun
