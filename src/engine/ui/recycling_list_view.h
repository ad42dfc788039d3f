#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace coilrun {

/// The rows behind a `RecyclingListView`. Mix it into a component.
class RecyclingListDataSource {
public:
    virtual int GetItemCount() const = 0;
    /// Makes a cell show a row. The cell may have shown any other before.
    virtual void SetCell(SceneObject& cell, int index) = 0;

protected:
    ~RecyclingListDataSource() = default;
};

/// A scroll view of any number of rows, shown by a small pool of cells around the viewport. It sizes its
/// content itself.
class RecyclingListView : public ScrollView {
public:
    /// An inactive row that the cells are cloned from.
    Ref<UIRect> cellTemplate;
    /// From one row to the next; the template's height when left at 0.
    float sizeOfOneCell = 0;

    /// `source` is a component that is a `RecyclingListDataSource`. Its rows show from the top.
    template <class Source>
    void Initialize(Source& source) {
        dataSource = &source;
        dataOwner = source;
        SnapToCell(0);
    }

    /// Binds the cells again where they are, for when the rows have changed.
    void ReloadData();
    /// Reloads, with that row as near the middle as the ends allow.
    void SnapToCell(int index);
    /// Snaps to `startIndex`, then scrolls a row every three frames and stops with `playerIndex` in the
    /// middle: pass the very row that is to end up in view. Scrolling by hand stops it.
    void MoveToCellWithTime(int startIndex, int playerIndex);
    /// Stops a move and a glide.
    void StopMovement();

private:
    struct Cell {
        Ref<UIRect> rect;
        int row;
    };

    void Wake() override;
    void LateUpdate() override;

    float Pitch() const;
    float ViewHeight() const;
    float OffsetCentring(int index) const;
    void CenterToCellInstant(int cellIndex);
    Routine MoveToCell(int index);
    /// Makes the content and the pool fit the rows, and the cells follow the viewport.
    void Refresh();
    void ResizePool(int size);
    void Unbind();

    RecyclingListDataSource* dataSource = nullptr;
    Ref<Component> dataOwner;
    /// Row `r` is shown by cell `r % poolSize`, so scrolling by a row binds one cell.
    std::vector<Cell> cells;
    int poolSize = 0;
    int rowCount = 0;
    TaskId move;
};

}  // namespace coilrun
