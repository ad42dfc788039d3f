/*
 * Shows a long list with a small pool of cells that are bound to new rows as it scrolls. `Refresh`
 * does the work each frame: it sizes the content, sizes the pool and binds the rows around the
 * middle of the view. The other methods move the offset or clear the bindings, so that the next
 * refresh fills the cells again.
 */
#include "engine/ui/recycling_list_view.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"

namespace coilrun {
namespace {

constexpr int noRow = -1;
/// Rows that are bound on each side of the middle one, however small the viewport.
constexpr int leastReach = 5;
constexpr float framesPerRow = 3;

}  // namespace

void RecyclingListView::ReloadData() {
    Unbind();
    Refresh();
}

void RecyclingListView::SnapToCell(int index) {
    Cancel(move);
    CenterToCellInstant(index);
}

void RecyclingListView::MoveToCellWithTime(int startIndex, int playerIndex) {
    if (!Object().ActiveInHierarchy()) return SnapToCell(playerIndex);
    SnapToCell(startIndex);
    move = StartRoutine(MoveToCell(playerIndex));
}

void RecyclingListView::StopMovement() {
    Cancel(move);
    SetOffset(Offset());
}

void RecyclingListView::Wake() {
    ScrollView::Wake();
    PointerTarget& target = PointerTarget::On(Object());
    // The user's hand takes over from a move in progress, which would otherwise keep pulling the
    // offset back.
    target.onDrag.Subscribe(this, [this] { Cancel(move); });
    target.onWheel.Subscribe(this, [this] { Cancel(move); });
}

void RecyclingListView::LateUpdate() {
    ScrollView::LateUpdate();
    Refresh();
}

float RecyclingListView::Pitch() const {
    // Never below 1, because the pitch divides when rows are worked out.
    return std::max(sizeOfOneCell > 0 ? sizeOfOneCell : cellTemplate->Size().y, 1.0f);
}

float RecyclingListView::ViewHeight() const {
    return Object().Require<UIRect>().Size().y;
}

float RecyclingListView::OffsetCentring(int index) const {
    // With a pitch of 100 and a view of 500, row 10 gives 1050 - 250 = 800. Row 0 would give -200
    // and is held at 0.
    return std::clamp((static_cast<float>(index) + 0.5f) * Pitch() - ViewHeight() / 2, 0.0f, MaxOffset());
}

void RecyclingListView::CenterToCellInstant(int cellIndex) {
    // The content must have its height before it can be scrolled.
    Refresh();
    // Makes the second refresh fill every cell anew, also those whose row stays the same.
    Unbind();
    SetOffset(OffsetCentring(cellIndex));
    Refresh();
}

Routine RecyclingListView::MoveToCell(int index) {
    const float step = Pitch() / framesPerRow;
    for (bool arrived = false; !arrived;) {
        co_await NextFrame();
        // Measured again each frame, so the move still arrives if the content or the view changes
        // on the way. Within one step the clamp lets the whole rest through, and it lands exactly.
        const float left = OffsetCentring(index) - Offset();
        arrived = std::abs(left) <= step;
        SetOffset(Offset() + std::clamp(left, -step, step));
    }
}

void RecyclingListView::Refresh() {
    if (!dataOwner) return;
    const float pitch = Pitch();
    if (const int count = std::max(dataSource->GetItemCount(), 0); std::exchange(rowCount, count) != count) {
        content->SetSizeDelta({content->SizeDelta().x, static_cast<float>(count) * pitch});
        SetOffset(Offset());
        Unbind();
    }

    const float halfView = ViewHeight() / 2;
    // A view of 500 with a pitch of 100 needs 3 rows on each side; the minimum raises that to 5,
    // for a pool of 11.
    const int reach = std::max(FloorToInt(halfView / pitch) + 1, leastReach);
    ResizePool(std::min(2 * reach + 1, rowCount));

    // The pool is never larger than the row count, so the upper bound cannot fall below 0.
    const int first = std::clamp(FloorToInt((Offset() + halfView) / pitch) - reach, 0, rowCount - poolSize);
    for (int row = first; row < first + poolSize; ++row) {
        // Consecutive rows fall on different cells, and a row keeps its cell while it stays in
        // range. In a pool of 11, scrolling from rows 5-15 to 6-16 rebinds only cell 5.
        Cell& cell = cells[static_cast<std::size_t>(row % poolSize)];
        if (std::exchange(cell.row, row) == row) continue;
        cell.rect->SetAnchoredPosition(
            {cell.rect->AnchoredPosition().x, -(static_cast<float>(row) + 0.5f) * pitch});
        dataSource->SetCell(cell.rect->Object(), row);
    }
}

void RecyclingListView::ResizePool(int size) {
    if (std::exchange(poolSize, size) == size) return;
    while (std::ssize(cells) < size) {
        auto& rect = cellTemplate->Object().Clone(&content->Object()).Require<UIRect>();
        // With a central pivot and anchors at the top, row 2 at a pitch of 100 sits at -250.
        rect.SetPivot({rect.Pivot().x, 0.5f});
        rect.SetAnchors({rect.AnchorMin().x, 1}, {rect.AnchorMax().x, 1});
        cells.push_back({rect, noRow});
    }
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i].rect->Object().SetActive(std::cmp_less(i, size));
    // A new pool size changes which cell a row falls on, so no binding holds any longer. Surplus
    // cells are switched off and kept for later.
    Unbind();
}

void RecyclingListView::Unbind() {
    for (Cell& cell : cells) cell.row = noRow;
}

}  // namespace coilrun
