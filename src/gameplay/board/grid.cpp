/*
 * Maps world positions to cells and stores items and walls in a sliding window, where the first
 * stored line stands for `beginLineIndex`. Adding above the window extends it, and removing items
 * lets empty lines fall off the bottom. Dropped lines are wiped and moved behind the window, so
 * later growth reuses their memory. The change counter moves with these edits, which lets a reader
 * tell that an earlier result may be stale.
 */
#include "gameplay/board/grid.h"

#include <algorithm>

#include "gameplay/board/spawner.h"
#include "gameplay/pieces/bar.h"

namespace coilrun {
namespace {

constexpr std::size_t usualLineCount = 48;
constexpr int maxLineCount = 4096;

}  // namespace

bool Line::IsEmpty() const {
    return std::ranges::none_of(items, &Ref<SpawnItem>::Get);
}

void Grid::Wake() {
    // The width comes from the spawner, so `spawner` must be set before this runs.
    lines.resize(usualLineCount, Line(Width()));
}

Vec2 Grid::CellSize() const {
    return spawner->cellSize;
}

int Grid::Width() const {
    return spawner->column;
}

Coordinates Grid::WorldPositionToCoordinates(Vec2 point) const {
    const Vec2 cells = point / CellSize();
    // Lines are centred on whole multiples of the cell height, so they round. Columns are counted
    // from the left edge, so they floor: with five columns, x = 0 gives 2.5 and so column 2, the
    // middle one.
    return {RoundToInt(cells.y), FloorToInt(cells.x + static_cast<float>(Width()) / 2)};
}

Vec2 Grid::CoordinatesToWorldPosition(Coordinates cell) const {
    return CellSize() * Vec2(static_cast<float>(cell.j) - static_cast<float>(Width() - 1) / 2, cell.i);
}

Line* Grid::GetOrCreateLine(int i) {
    ++changes;
    // An empty window may start anywhere, so the first line asked for becomes its bottom.
    if (lineCount == 0) beginLineIndex = i;
    // The subtraction is done in 64 bits because two distant line numbers can differ by more than
    // an int holds.
    const std::int64_t index = std::int64_t{i} - beginLineIndex;
    if (index < 0 || index >= maxLineCount) return nullptr;
    lineCount = std::max(lineCount, static_cast<int>(index) + 1);
    while (std::ssize(lines) < lineCount) lines.emplace_back(Width());
    return &lines[index];
}

void Grid::Add(SpawnItem& item) {
    const Coordinates cell = WorldPositionToCoordinates(item.Position());
    Line* line = HasColumn(cell.j) ? GetOrCreateLine(cell.i) : nullptr;
    if (!line) return Log::Warning("Grid : Add : line {}, column {} is outside the grid", cell.i, cell.j);
    line->items[cell.j] = item;
}

void Grid::AddBar(const Bar& bar) {
    // This point lies on the bar's right edge, half a cell above its lower end, and so falls in
    // the column to the right. A bar between columns 2 and 3 yields column 3 and marks wall 2.
    // Column 0 has no wall on its left and is refused.
    const Vec2 besideLowestCell = bar.Position() + Vec2(bar.Width(), CellSize().y - bar.Height()) / 2.0f;
    const Coordinates cell = WorldPositionToCoordinates(besideLowestCell);
    // A height of three cells may divide back to just under three.
    const int length = FloorToInt(bar.Height() / CellSize().y + 1e-3f);
    for (int k = 0; k < length; ++k) {
        Line* line = cell.j > 0 && HasColumn(cell.j) ? GetOrCreateLine(cell.i + k) : nullptr;
        if (!line)
            return Log::Warning("Grid : AddBar : line {}, column {} is outside the grid", cell.i + k, cell.j);
        line->walls[cell.j - 1] = true;
    }
}

void Grid::Remove(const SpawnItem& item) {
    // Bars are stored as walls and never as items, so there is no cell to empty for them.
    if (lineCount == 0 || dynamic_cast<const Bar*>(&item)) return;
    const Coordinates cell = WorldPositionToCoordinates(item.Position());
    if (!HoldsLine(cell.i) || !HasColumn(cell.j)) return;
    Ref<SpawnItem>& held = lines[cell.i - beginLineIndex].items[cell.j];
    // The cell may by now belong to another item, which must stay.
    if (held == &item) {
        held = nullptr;
        ++changes;
    }
    while (lineCount > 0 && lines.front().IsEmpty()) DropFirstLine();
}

void Grid::Clear() {
    while (lineCount > 0) DropFirstLine();
}

void Grid::DropFirstLine() {
    ++changes;
    std::ranges::fill(lines.front().items, nullptr);
    lines.front().walls.assign(lines.front().walls.size(), false);
    // With three lines held, a b c becomes b c a. The wiped line lands just past the window, where
    // `GetOrCreateLine` expects blank ones; stale walls would otherwise reappear higher up the
    // board.
    std::rotate(lines.begin(), lines.begin() + 1, lines.begin() + lineCount);
    --lineCount;
    ++beginLineIndex;
}

bool Grid::IsInGrid(Coordinates cell) const {
    return IsInGrid(cell, Width());
}

bool Grid::IsInGrid(Coordinates cell, int width) const {
    return cell.i >= 0 && cell.i <= CurrentEndLineIndex() && cell.j >= 0 && cell.j < width;
}

SpawnItem* Grid::GetItem(Coordinates cell) const {
    // `IsInGrid` also accepts lines already dropped, so the window is checked again before
    // indexing.
    return HoldsLine(cell.i) && HasColumn(cell.j) ? lines[cell.i - beginLineIndex].items[cell.j].Get()
                                                  : nullptr;
}

bool Grid::IsThereAWallBetween(Coordinates a, Coordinates b) const {
    const auto [left, right] = std::minmax(a.j, b.j);
    if (a.i != b.i || !HoldsLine(a.i) || right >= Width()) return false;
    // Columns 1 and 4 are separated by walls 1, 2 and 3. The order of the two cells does not
    // matter, and cells of different lines never count as separated here.
    for (int k = std::max(left, 0); k < right; ++k) {
        if (lines[a.i - beginLineIndex].walls[k]) return true;
    }
    return false;
}

Grid::Neighborhood Grid::Neighbors(Coordinates cell) const {
    Neighborhood found;
    const int width = Width();
    for (const Coordinates direction : NeighborsDirections) {
        const Coordinates next{cell.i + direction.i, cell.j + direction.j};
        if (IsInGrid(next, width)) found.cells[found.count++] = next;
    }
    return found;
}

}  // namespace coilrun
