#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace coilrun {

class Bar;
class SpawnItem;
class Spawner;

/// A cell of the board: line `i`, counted upward, and column `j`, counted from the left.
struct Coordinates {
    int i = 0;
    int j = 0;

    bool operator==(const Coordinates&) const = default;
};

struct Line {
    explicit Line(int width) : items(width), walls(width - 1) {}

    /// Walls do not count.
    bool IsEmpty() const;

    std::vector<Ref<SpawnItem>> items;
    /// Wall k stands between the columns k and k + 1.
    std::vector<bool> walls;
};

/// Which item is in which cell, and where the walls are, over a window of lines that slides up the board.
class Grid : public Component {
public:
    static constexpr std::array<Coordinates, 4> NeighborsDirections{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

    /// Up to four cells, to be looped over.
    struct Neighborhood {
        std::array<Coordinates, NeighborsDirections.size()> cells;
        std::size_t count = 0;

        const Coordinates* begin() const { return cells.data(); }
        const Coordinates* end() const { return cells.data() + count; }
    };

    Ref<Spawner> spawner;

    Vec2 CellSize() const;
    int Width() const;
    float WidthWorldSize() const { return CellSize().x * static_cast<float>(Width()); }
    int BeginLineIndex() const { return beginLineIndex; }
    /// The highest line held.
    int CurrentEndLineIndex() const { return beginLineIndex + lineCount - 1; }

    /// Counts the changes of its items, walls and lines. A block's value is the block's own.
    std::uint64_t Changes() const { return changes; }

    Coordinates WorldPositionToCoordinates(Vec2 point) const;
    Vec2 CoordinatesToWorldPosition(Coordinates cell) const;

    /// Null below the lines held, and absurdly far above them. Valid until the grid next changes; counts as
    /// a change, for the caller may fill the line.
    Line* GetOrCreateLine(int i);
    /// What lies outside the grid is logged and not stored.
    void Add(SpawnItem& item);
    void AddBar(const Bar& bar);
    /// Then drops the empty lines at the bottom. A bar's walls stay until their lines are dropped.
    void Remove(const SpawnItem& item);
    void Clear();

    /// The lines that have been dropped still count as inside.
    bool IsInGrid(Coordinates cell) const;
    SpawnItem* GetItem(Coordinates cell) const;
    SpawnItem* GetItem(int i, int j) const { return GetItem({i, j}); }
    /// Anywhere between two cells of one line.
    bool IsThereAWallBetween(Coordinates a, Coordinates b) const;
    Neighborhood Neighbors(Coordinates cell) const;

private:
    void Wake() override;
    /// With the width looked up once for several cells.
    bool IsInGrid(Coordinates cell, int width) const;
    bool HoldsLine(int i) const { return i >= beginLineIndex && i <= CurrentEndLineIndex(); }
    bool HasColumn(int j) const { return j >= 0 && j < Width(); }
    void DropFirstLine();

    /// The lines held, lowest first, and then blank ones kept for reuse.
    std::vector<Line> lines;
    int lineCount = 0;
    int beginLineIndex = 0;
    std::uint64_t changes = 0;
};

}  // namespace coilrun
