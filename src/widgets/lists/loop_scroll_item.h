#pragma once

#include "engine/script/lua_value.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

/// What a loop list moves as one from one end to the other: a cell, or a row or column of cells.
class Lane : public Shared {
public:
    explicit Lane(SceneObject& object) : sceneObject(object), rect(RectTransform::Of(object)) {}

    Ref<SceneObject> sceneObject;
    Ref<RectTransform> rect;

    void Show() { SetShown(true); }
    void Hid() { SetShown(false); }

private:
    virtual void SetShown(bool shown) = 0;
};

/// A cell of a loop list or grid.
class LoopScrollItem final : public Lane {
public:
    using Lane::Lane;

    int sort = 0;
    int dataIndex = 0;
    LuaTable comp;  ///< For the scripts.

    /// That of the bridged component on its object; absent without one.
    LuaTable GetLuaTable() const;

private:
    void SetShown(bool shown) override;
};

using CellHandler = Callback<void(LoopScrollItem&)>;

/// A row or column of a grid. It keeps the length and the handlers that the grid had when it was made.
class CellGroup : public Lane {
public:
    using Lane::Lane;

    std::vector<std::shared_ptr<LoopScrollItem>> items;
    int index = 0;  ///< Which row or column it shows, from 1.
    CellHandler ItemInitHandle, ItemEnableHandle, ItemReflashHandle, ItemDisableHandle;

    int ChildCount() const { return static_cast<int>(items.size()); }

    /// Numbers the cells from 1. With a `stride` of 1 the numbers run along the group; otherwise they run across that
    /// many groups, which make a page.
    void SetDataIndex(int to, int stride);

private:
    /// By its scale, so that the cells stay active.
    void SetShown(bool shown) override;
};

/// A row of a vertical grid, which scripts see as the grids' `activeItems`.
class RowItem final : public CellGroup {
public:
    using CellGroup::CellGroup;
};

/// A column of a horizontal grid. Scripts see none of it.
class ColumnItem final : public CellGroup {
public:
    using CellGroup::CellGroup;
};

}  // namespace tamrel
