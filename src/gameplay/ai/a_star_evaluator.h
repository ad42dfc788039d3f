#pragma once

#include <array>

#include "gameplay/ai/a_star.h"

namespace coilrun {

class AI;
class Block;

/// The pieces that searches have read, and the values of the blocks among them. While the grid holds the
/// same and these are unchanged, a search from the same cell to the same goals finds the same path.
class PiecesRead {
public:
    void Forget();
    /// `block` is the piece itself when it is a block.
    void Note(const SpawnItem& item, const Block* block);
    /// False too when more were read than it keeps.
    bool Unchanged() const;

private:
    struct Read {
        Handle item;
        const Block* block = nullptr;
        int value = 0;
    };

    std::array<Read, 32> reads;
    std::size_t count = 0;
    bool overflowed = false;
};

/// How a snake can move: never down, never through a wall, and into a block only from below and with a ball
/// to spare. A block costs its value, and a ball item next to nothing.
class AI_AStarEvaluator_GoToItemTarget final : public IAStarEvaluator {
public:
    static constexpr float minCost = 0.01f;

    Ref<Grid> grid;
    Ref<AI> ai;
    /// What the searches by these rules have read; whoever reuses a path forgets it before searching.
    mutable PiecesRead read;

    float Heuristic(Coordinates start, Coordinates end) const override;
    std::optional<float> Cost(Coordinates start, Coordinates end) const override;
    Grid::Neighborhood Neighbors(Coordinates c) const override { return grid->Neighbors(c); }
};

}  // namespace coilrun
