#pragma once

#include "widgets/lists/loop_list.h"

namespace tamrel {

/// A loop list whose lines are rows or columns of cells, copied from the child "templet_cell". Data indices count from
/// 1, and the cells that fill up the last line get indices beyond the data.
class LoopGrid : public LoopList {
public:
    /// Across the flow, the cells of a line; along it, the lines that fit in the view.
    int row = 1, column = 1;

    CellHandler ItemEnableHandle, ItemDisableHandle;  ///< For the scripts; never called.
    float sensitive = 0.03f;  ///< Where there are pages, the share of the whole range that a drag needs to turn one.

    /// Hands every shown cell to `ItemReflashHandle`.
    void Reflash();

protected:
    LoopGrid(Flow flow, const char* viewportName, bool standingIsForward)
        : LoopList({flow, viewportName, "templet_cell", standingIsForward}) {}

    static CellGroup& GroupOf(Lane& lane) { return static_cast<CellGroup&>(lane); }
    static int DivideUp(int count, int by) { return count / by + (count % by > 0); }

    /// Connects, and refuses settings that no layout can be made from.
    void Prepare(int leastRow = 1);

    /// The record of a row or a column.
    virtual std::shared_ptr<CellGroup> NewGroup(SceneObject& object) const = 0;

    /// Lets a new group have data indices by the time that `ItemInitHandle` sees its cells.
    virtual void OnGroupMade(CellGroup&) {}

    bool MakeLane(Operation& operation) override;
    void Assign(Lane& lane, int line) override;
    bool Refresh(Operation& operation, Lane& lane) override {
        return Tell(operation, GroupOf(lane).ItemReflashHandle, GroupOf(lane).items);
    }

    /// As `LayOut`, for a grid, which refreshes nothing on the way.
    [[nodiscard]] bool ShowLines(Operation& operation, int count);
    [[nodiscard]] bool RefreshShown(Operation& operation);

    int stride = 1;  ///< See `CellGroup::SetDataIndex`.
};

/// Rows of `column` cells under the child "ViewPort", whose records are `RowItem`s. With `row` 0 it shows one row. An
/// event that finds the view where it was moves rows down.
class VerticalGrid : public LoopGrid {
public:
    float smooting = 0.1f;  ///< For the scripts.

    void Init() { Connect(); }
    void ResetScroll(int count);

protected:
    VerticalGrid() : LoopGrid(Flow::Down, "ViewPort", true) {}

private:
    std::shared_ptr<CellGroup> NewGroup(SceneObject& object) const override {
        return std::make_shared<RowItem>(object);
    }
    void OnScrolled(Vector2 position) override;
};

class VerticalGridLoopScroll final : public VerticalGrid {
    void Awake() override { Init(); }
};

/// Waits for a script to set it up, tells of drags, and can jump.
class VerticalGridLoopScroll2 final : public VerticalGrid, public BeginDragHandler, public EndDragHandler {
public:
    Action BeginDragHandle, EndDragHandle;

    /// Shows the rows from this one on, or else the last ones. Rows count from 1.
    void SetContentPos(int firstRow);

    void OnBeginDrag(PointerData&) override;
    void OnEndDrag(PointerData&) override;
};

}  // namespace tamrel
