#include "playtest/route.h"

#include <algorithm>
#include <array>

#include "gameplay/board/grid.h"
#include "gameplay/board/spawner.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/pieces/ball_item.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_snake.h"
#include "playtest/mission.h"

namespace coilrun {
namespace {

constexpr int columns = 5;
/// In balls, for each column crossed.
constexpr float effort = 0.2f;

/// What a way is worth in balls, from each column of a line on.
using Prospects = std::array<float, columns>;

/// The lines in view above the player's head.
class Outlook {
public:
    const Grid& grid = *Spawner::Instance()->grid;
    const BallSnake& snake = *BallSnakeManager::Player();
    const Mission mission;
    const Coordinates head = HeadCell();
    const int lastLine = grid.WorldPositionToCoordinates({0, Spawner::Instance()->Top()}).i;

    float ColumnX(int column) const { return grid.CoordinatesToWorldPosition({0, column}).x; }
    const Block* BlockAt(int line, int column) const {
        return dynamic_cast<const Block*>(grid.GetItem(line, column));
    }

    /// Whether the head can cross from one column to another within a line.
    bool CanCross(int line, int from, int to) const {
        for (int column = std::min(from, to); column <= std::max(from, to); ++column) {
            if (column != from && BlockAt(line, column)) return false;
        }
        return !grid.IsThereAWallBetween({line, from}, {line, to});
    }

    /// The balls won or lost by climbing into a cell, and what a challenge makes of that.
    float Gain(int line, int column) const {
        if (!mission.WantsToDie()) return BallsGained(line, column);
        // Hits in a row come faster, so a block that has been begun is worth finishing.
        const Block* block = BlockAt(line, column);
        return block ? static_cast<float>(block->StartValue() + (block->HasBeenHit() ? 100 : 0))
                     : -BallsGained(line, column);
    }
    float BallsGained(int line, int column) const {
        if (const auto* item = dynamic_cast<const BallItem*>(grid.GetItem(line, column))) {
            return ColorModeManager::ModeEnabled() ? 1 : static_cast<float>(item->Value());
        }
        const Block* block = BlockAt(line, column);
        if (!block) return 0;
        if (snake.Invincible())
            return 0.05f * static_cast<float>(block->Value()) +
                   mission.Reward(*block, BallSnake::maxBallCount);
        const int cost = Cost(*block);
        if (cost >= snake.BallCount()) return -100 - static_cast<float>(cost);
        if (block->Type() == BlockType::FURY) return static_cast<float>(15 - cost);
        return mission.Reward(*block, snake.BallCount() - cost) - static_cast<float>(cost);
    }

    /// The column to leave a line by, having entered it at `from`, and what that is worth.
    std::pair<int, float> BestExit(int line, int from, const Prospects& above) const {
        std::pair best(from, above[from]);
        for (int to = 0; to < columns; ++to) {
            const float worth = above[to] - effort * static_cast<float>(std::abs(to - from));
            if (worth > best.second && CanCross(line, from, to)) best = {to, worth};
        }
        return best;
    }

    /// The worth of entering each column of a line.
    Prospects Entering(int line) const {
        Prospects worth{};
        if (line > lastLine) return worth;
        const Prospects above = Entering(line + 1);
        for (int column = 0; column < columns; ++column) {
            worth[column] = Gain(line, column) + 0.9f * BestExit(line, column, above).second;
        }
        return worth;
    }

private:
    Coordinates HeadCell() const {
        const Coordinates cell = grid.WorldPositionToCoordinates(snake.Position_Visual());
        return {cell.i, std::clamp(cell.j, 0, columns - 1)};
    }

    int Cost(const Block& block) const {
        if (!ColorModeManager::ModeEnabled()) return block.Value();
        const auto match =
            std::ranges::find(snake.Balls(), block.Value(), [](const Ball* ball) { return ball->Value(); });
        return static_cast<int>(match - snake.Balls().begin()) + 1;
    }
};

}  // namespace

float CarefulGoal() {
    const Outlook outlook;
    const auto [line, column] = outlook.head;
    // The goal takes effect after a delay, so an item is let go a little before it is reached.
    const SpawnItem* item = outlook.grid.GetItem(outlook.head);
    if (item && item->Position().y > outlook.snake.TopY() + 1) return item->CenterX();
    return outlook.ColumnX(outlook.BestExit(line, column, outlook.Entering(line + 1)).first);
}

float RecklessGoal() {
    const Outlook outlook;
    for (int line = outlook.head.i + 1; line <= outlook.lastLine; ++line) {
        const Block* dearest = nullptr;
        for (int column = 0; column < columns; ++column) {
            const Block* block = outlook.BlockAt(line, column);
            if (block && (!dearest || block->Value() > dearest->Value())) dearest = block;
        }
        if (dearest) return dearest->CenterX();
    }
    return outlook.ColumnX(outlook.head.j);
}

}  // namespace coilrun
