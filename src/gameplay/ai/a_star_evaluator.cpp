/*
 * Prices a snake's steps for the path search and remembers the pieces that the prices came from.
 * Cost notes each piece it looks at, and Unchanged later tells whether those pieces would still
 * give the same answers.
 */
#include "gameplay/ai/a_star_evaluator.h"

#include <algorithm>
#include <cstdlib>

#include "gameplay/ai/ai.h"
#include "gameplay/pieces/ball_item.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

void PiecesRead::Forget() {
    count = 0;
    overflowed = false;
}

void PiecesRead::Note(const SpawnItem& item, const Block* block) {
    const Read read{item.GetHandle(), block, block ? block->Value() : 0};
    const auto known = std::ranges::find(reads.begin(), reads.begin() + count, read.item, &Read::item);
    // A block read first for its kind alone counts its value once that is read.
    if (known != reads.begin() + count) {
        if (block) *known = read;
    } else if (count < reads.size()) {
        // The entries from `count` on are leftovers and are not read.
        reads[count++] = read;
    } else {
        overflowed = true;
    }
}

bool PiecesRead::Unchanged() const {
    // A piece that is still there is still of its kind; only a block's value changes in place.
    return !overflowed && std::all_of(reads.begin(), reads.begin() + count, [](const Read& read) {
        // The handle is looked up first, because the block may be followed only while its piece is
        // still there.
        return Entity::Find(read.item) && (!read.block || read.block->Value() == read.value);
    });
}

float AI_AStarEvaluator_GoToItemTarget::Heuristic(Coordinates start, Coordinates end) const {
    // Three columns and two lines away gives 5 * 0.01 = 0.05. No step costs less than minCost, so
    // this stays within the real cost.
    return minCost * static_cast<float>(std::abs(end.j - start.j) + std::abs(end.i - start.i));
}

std::optional<float> AI_AStarEvaluator_GoToItemTarget::Cost(Coordinates start, Coordinates end) const {
    if (end.i < start.i) return std::nullopt;
    const SpawnItem* item = grid->GetItem(end);
    const auto* block = dynamic_cast<const Block*>(item);
    // Noted before any return, since a refused step shapes the path too.
    if (item) read.Note(*item, block);
    if (block) {
        // A block of 4 takes at least 5 balls, and then costs 5.
        if (end.i > start.i && block->Value() < ai->snake->BallCount())
            return static_cast<float>(block->Value()) + 1;
        return std::nullopt;
    }
    if (grid->IsThereAWallBetween(start, end)) return std::nullopt;
    if (!item) return 1.0f;
    if (dynamic_cast<const BallItem*>(item)) return minCost;
    // Only an end with a piece that is neither block nor ball item gets here.
    const SpawnItem* left = grid->GetItem(start);
    if (left) read.Note(*left, nullptr);
    return dynamic_cast<const BallItem*>(left) ? minCost : 1.0f;
}

}  // namespace coilrun
