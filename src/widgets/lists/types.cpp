/*
 * Describes the list widgets to the registry: which members scripts reach, under which names, and
 * which of them templates can fill in. RegisterLoopListTypes is the way in and runs one function
 * per family of types, and bases registered here go in before the types that name them as a base.
 * In this code a Setting is a value that templates know, and a Property, Method or Function is for
 * scripts; a Setting given kOpen serves both under one name. The quoted names are what templates
 * and scripts depend on, so a C++ member can be renamed freely while its string cannot.
 */
#include "widgets/lists/types.h"

#include "engine/object/type_builder.h"
#include "widgets/lists/cell_ring.h"
#include "widgets/lists/horizontal_grid.h"
#include "widgets/lists/list_adapters.h"
#include "widgets/lists/loop_scroll.h"
#include "widgets/pages/scroll_page.h"

namespace tamrel {
namespace {

// Given to a Setting that scripts may read and write as well. Most settings without it carry an
// "m_" name and have a separate Property for scripts, as m_spacing and spacing do.
constexpr Scripts kOpen = Scripts::ReadWrite;
// For members that scripts may look at but not assign, such as the row_index of a row.
constexpr Scripts kReadOnly = Scripts::ReadOnly;

// Lane and LoopList are registered here because the later groups build on them: CellList and
// LoopGrid both name LoopList as their base.
void RegisterLanes(Registry& types) {
    types.Class<Lane>("Lane").Property("sceneObject", &Lane::sceneObject).Property("rect", &Lane::rect);
    // Scripts can create one of these themselves from a scene object. The constructor takes a
    // reference, so there is no form without an object.
    types.Class<LoopScrollItem, Lane>("LoopScrollItem")
        .Constructor<SceneObject&>("sceneObject")
        .Property("sort", &LoopScrollItem::sort)
        .Property("dataIndex", &LoopScrollItem::dataIndex)
        .Property("comp", &LoopScrollItem::comp)
        .Method("Show", &LoopScrollItem::Show)
        .Method("Hid", &LoopScrollItem::Hid)
        .Method("GetLuaTable", &LoopScrollItem::GetLuaTable);
    types.Class<CellGroup, Lane>("CellGroup");
    // The sceneObject that Lane offers is published again as obj, here without write access. The
    // getter of items has a deduced return type, so it hands out a copy of the member and not a
    // reference into the row.
    types.Class<RowItem, CellGroup>("RowItem")
        .Property("obj", &RowItem::sceneObject, kReadOnly)
        .Property("childCount", &RowItem::ChildCount)
        .Property("row_index", &RowItem::index, kReadOnly)
        .Property("items", [](const RowItem& row) { return row.items; })
        .Property("ItemInitHandle", &RowItem::ItemInitHandle)
        .Property("ItemEnableHandle", &RowItem::ItemEnableHandle)
        .Property("ItemReflashHandle", &RowItem::ItemReflashHandle)
        .Property("ItemDisableHandle", &RowItem::ItemDisableHandle);
    // No members of its own: scripts use a column through what Lane offers, and the handlers and
    // items of RowItem are not available on it.
    types.Class<ColumnItem, CellGroup>("ColumnItem");
    // Only the init and refresh handlers are common to every list. LoopGrid adds the enable and
    // disable handlers for the grids.
    types.Class<LoopList, UIComponent>("LoopList")
        .Property("ItemInitHandle", &LoopList::ItemInitHandle)
        .Property("ItemReflashHandle", &LoopList::ItemReflashHandle);
}

/// What scripts know of the ring that holds a ring list's cells.
void RegisterCellRing(Registry& types) {
    // Scripts know this type as LoopLinkNode. The three constructors let them make an empty node,
    // one with data, or one that is already linked to its successor.
    types.Class<RingNode>("LoopLinkNode")
        .Constructor<>()
        .Constructor<CellRing::Cell>("data")
        .Constructor<CellRing::Cell, CellRing::Node>("data", "next")
        .Property("Data", &RingNode::Data, &RingNode::SetData)
        .Property("Next", &RingNode::Next, &RingNode::SetNext);
    // Known to scripts as LoopLink. New is bound to Around and takes the node that becomes the
    // head, as an alternative to the empty constructor. Square brackets go through Item and
    // SetItem, while the GetItem method is bound to a function of its own.
    types.Class<CellRing>("LoopLink")
        .Constructor<>()
        .Function("New", &CellRing::Around, "head")
        .Property("Head", &CellRing::Head, &CellRing::SetHead)
        .Indexer(&CellRing::Item, &CellRing::SetItem)
        .Method("GetLength", &CellRing::GetLength)
        .Method("IsEmpty", &CellRing::IsEmpty)
        .Method("IsFull", &CellRing::IsFull)
        .Method("Clear", &CellRing::Clear)
        .Method("GetItem", &CellRing::GetItem, "index")
        .Method("Append", &CellRing::Append, "item")
        .Method("Insert", &CellRing::Insert, "item", "index")
        .Method("Delete", &CellRing::Delete, "index")
        .Method("Locate", &CellRing::Locate, "value");
}

// Called from RegisterCellLists after RingList, which is the base named here.
void RegisterUpwardList(Registry& types) {
    // The ring and its nodes go in ahead of the list, whose itemLink property deals in them.
    RegisterCellRing(types);
    using Self = VerticalLoopScrollNew2;
    // The builder is kept in a variable because the two loops at the end add further settings to
    // it.
    auto list = types.Component<Self, RingList>("VerticalLoopScrollNew2");
    // Several names stand for something other than a field of that name. space reads only the y
    // part of spacing and is written through SetSpacing, and writing dataCount calls
    // SetDataCountOnly, not ReSetScroll. upBorder has its sign turned round on both ways:
    // assigning 120 stores -120 in leadBorder, and reading negates what LeadBorder gives.
    // downBorder keeps its sign.
    list.Method("ReSetScroll", &Self::ReSetScroll, "dataCount")
        .Method("SetContentPos", &Self::SetContentPos, "index")
        .Setting(
            "space", [](const Self& self) { return self.spacing.y; }, &Self::SetSpacing, kOpen)
        .Setting("viewCount", &Self::viewCount, kOpen)
        .Setting(
            "dataCount", [](const Self& self) { return self.dataCount; }, &Self::SetDataCountOnly, kOpen)
        .Setting("scrollRect", &Self::scrollRect, kOpen)
        .Setting("content", &Self::content, kOpen)
        .Setting("viewPort", &Self::viewPort, kOpen)
        .Setting("template", &Self::cellTemplate, kOpen)
        .Setting("itemCount", &Self::itemCount, kOpen)
        .Property(
            "itemLink", [](Self& self) { return self.ItemLink(); }, &Self::SetItemLink)
        .Setting("minIndex", &Self::MinIndex, &Self::SetMinIndex, kOpen)
        .Setting("maxIndex", &Self::MaxIndex, &Self::SetMaxIndex, kOpen)
        .Setting("lastPos", &Self::lastPos, kOpen)
        .Setting("pos", &Self::pos, kOpen)
        .Setting(
            "upBorder", [](const Self& self) { return -self.LeadBorder(); },
            [](Self& self, float to) { self.leadBorder = -to; }, kOpen)
        .Setting(
            "downBorder", &Self::TrailBorder, [](Self& self, float to) { self.trailBorder = to; }, kOpen);
    // Both names lead to one vector: itemWidth is cellSize along kHorizontal and itemHeight is
    // cellSize along kVertical. The lambda returns a reference, so the same function serves
    // reading and writing, and it copies axis because it outlives the pass of the loop that made
    // it.
    for (const auto& [name, axis] : {std::pair("itemWidth", kHorizontal), {"itemHeight", kVertical}})
        list.Setting(
            name, [axis = axis](Self& self) -> float& { return self.cellSize[axis]; }, kOpen);
    // The same pattern with a pointer to a member of Padding, so that assigning 8 to "top" changes
    // padding.top and leaves the other three sides alone. The value goes straight into the field,
    // with no setter in between to react to it.
    for (const auto& [name, side] : {std::pair("left", &Padding::left),
                                     {"right", &Padding::right},
                                     {"top", &Padding::top},
                                     {"bottom", &Padding::bottom}})
        list.Setting(
            name, [side = side](Self& self) -> float& { return self.padding.*side; }, kOpen);
}

// CellList and RingList are registered as classes, the lists built on them as components. Each
// base has to stay above the entries that name it.
void RegisterCellLists(Registry& types) {
    types.Class<CellList, LoopList>("CellList")
        .Method("SetPadding", &CellList::SetPadding, "horizontal", "vertical")
        .Method("SetSpacing", &CellList::SetSpacing, "value");
    // ReSetScroll takes the view count before the data count here. The ring lists below take the
    // data count alone, so a script cannot swap one kind of list for the other without changing
    // the call.
    types.Component<LoopScroll, CellList>("LoopScroll")
        .Property("activeItems", &LoopScroll::activeItems)
        .Method("ReSetScroll", &LoopScroll::ReSetScroll, "viewCount", "dataCount");
    // Adds nothing for scripts, which use it through the entries of LoopScroll, CellList and
    // LoopList.
    types.Component<HorizitalLoopScroll, LoopScroll>("HorizitalLoopScroll");
    // ReSetScroll is missing at this level: each of the two ring lists registers its own.
    types.Class<RingList, CellList>("RingList").Method("Init", &RingList::Init);
    types.Component<VerticalLoopScrollNew, RingList>("VerticalLoopScrollNew")
        .Method("ReSetScroll", &VerticalLoopScrollNew::ReSetScroll, "dataCount");
    RegisterUpwardList(types);
}

/// Templates know the field by a name with "m_" in front, and scripts cannot make it negative.
template <class Grid>
void AddCount(TypeBuilder<Grid>& type, const char* name, int Grid::*field) {
    // For "row" this makes the setting "m_row" and the script property "row", both on the same
    // field. Only the property has the check, so a value from a template is stored as it is.
    type.Setting(fmt::format("m_{}", name).c_str(), field).Property(name, field, [field](Grid& grid, int to) {
        // A negative value is dropped without an error: with the field at 4, assigning -1 leaves
        // 4, while 0 is accepted.
        if (to >= 0) grid.*field = to;
    });
}

// Makes a getter for one of the parts that a grid can look up for itself. The parameter points
// into LoopList because the fields are declared there, and a pointer written as &LoopGrid::content
// still has that type.
template <class Part>
auto FoundPart(Ref<Part> LoopList::*field) {
    // Running FindParts first means that a script gets the outcome of the search even when it asks
    // before the grid has needed the part. The result is a copy of the reference, so nothing can
    // be assigned through it.
    return [field](LoopGrid& grid) {
        grid.FindParts();
        return grid.*field;
    };
}

// Shared by the vertical and the horizontal grids, so it must run before both of their functions.
void RegisterGrid(Registry& types) {
    auto grid = types.Class<LoopGrid, LoopList>("LoopGrid");
    // The settings reach the fields directly, while the script properties for the four parts
    // search first. Of those, only templetCell has a setter; the other three can be read but not
    // replaced. padding is a property alone at this level, and HorizontalGrid adds m_padding for
    // templates.
    grid.Setting("m_spacing", &LoopGrid::spacing)
        .Setting("m_cellSize", &LoopGrid::cellSize, kOpen)
        .Setting("m_templetCell", &LoopGrid::cellTemplate)
        .Setting("m_scrollRect", &LoopGrid::scrollRect)
        .Setting("m_viewPort", &LoopGrid::viewPort)
        .Setting("m_content", &LoopGrid::content)
        .Setting("sensitive", &LoopGrid::sensitive, kOpen)
        .Property("padding", &LoopGrid::padding)
        .Property("spacing", &LoopGrid::spacing)
        .Property("cellSize", &LoopGrid::cellSize)
        .Property("templetCell", FoundPart(&LoopGrid::cellTemplate),
                  [](LoopGrid& self, SceneObject* to) { self.cellTemplate = to; })
        .Property("scrollRect", FoundPart(&LoopGrid::scrollRect))
        .Property("viewPort", FoundPart(&LoopGrid::viewPort))
        .Property("content", FoundPart(&LoopGrid::content))
        .Property("ItemEnableHandle", &LoopGrid::ItemEnableHandle)
        .Property("ItemDisableHandle", &LoopGrid::ItemDisableHandle);
    // Row and column go through AddCount and not through plain settings, which keeps scripts from
    // making them negative.
    AddCount(grid, "row", &LoopGrid::row);
    AddCount(grid, "column", &LoopGrid::column);
}

void RegisterVerticalGrids(Registry& types) {
    // Init, ResetScroll and Reflash are registered once here for both vertical grids, whereas each
    // horizontal grid registers its own.
    types.Class<VerticalGrid, LoopGrid>("VerticalGrid")
        .Setting("smooting", &VerticalGrid::smooting, kOpen)
        .Property("activeItems", &VerticalGrid::activeItems)
        .Method("Init", &VerticalGrid::Init)
        .Method("ResetScroll", &VerticalGrid::ResetScroll, "dataCount")
        .Method("Reflash", &VerticalGrid::Reflash);
    // The trailing border is called bottomBorder for templates and scripts.
    types.Component<VerticalGridLoopScroll, VerticalGrid>("VerticalGridLoopScroll")
        .Setting("bottomBorder", &VerticalGridLoopScroll::trailBorder, kOpen);
    // OnBeginDrag and OnEndDrag are open to scripts as well, which can therefore pass on a drag
    // that another object received.
    types.Component<VerticalGridLoopScroll2, VerticalGrid>("VerticalGridLoopScroll2")
        .Property("BeginDragHandle", &VerticalGridLoopScroll2::BeginDragHandle)
        .Property("EndDragHandle", &VerticalGridLoopScroll2::EndDragHandle)
        .Method("SetContentPos", &VerticalGridLoopScroll2::SetContentPos, "row")
        .Method("OnBeginDrag", &VerticalGridLoopScroll2::OnBeginDrag, "eventData")
        .Method("OnEndDrag", &VerticalGridLoopScroll2::OnEndDrag, "eventData");
}

void RegisterHorizontalGrids(Registry& types) {
    // The two enums go in ahead of the grid whose loopType and rankType settings use them.
    types.Enum<LoopType>("LoopType", {{"series", LoopType::series}, {"paging", LoopType::paging}});
    types.Enum<RankType>("RankType", {{"Horizontal", RankType::Horizontal}, {"Vertical", RankType::Vertical}});
    // A template writes loopType straight into the field, but a script's assignment goes through
    // SetLoopType. cur_page needs the explicit int& to be writable, and writing it changes
    // pager.current alone: the range check and the new target that Pager::TurnTo brings do not
    // come with it.
    types.Class<HorizontalGrid, LoopGrid>("HorizontalGrid")
        .Setting("m_padding", &HorizontalGrid::padding)
        .Setting("m_loopType", &HorizontalGrid::loopType)
        .Setting("m_rankType", &HorizontalGrid::rankType)
        .Property("loopType", &HorizontalGrid::loopType, &HorizontalGrid::SetLoopType)
        .Property("rankType", &HorizontalGrid::rankType)
        .Property("cur_page", [](HorizontalGrid& grid) -> int& { return grid.pager.current; })
        .Method("SetPage", &HorizontalGrid::SetPage, "pageCount")
        .Method("ChangeToPage", &HorizontalGrid::ChangeToPage, "pageIndex")
        .Method("OnBeginDrag", &HorizontalGrid::OnBeginDrag, "eventData")
        .Method("OnEndDrag", &HorizontalGrid::OnEndDrag, "eventData");

    using Plain = HorizitalGridLoopScroll;
    // Scripts redraw this grid with Reflash, as they do HorizitalGridLoopScrollDT;
    // HorizitalGridLoopScrollNew has ReflashAll instead.
    types.Component<Plain, HorizontalGrid>("HorizitalGridLoopScroll")
        .Setting("speed", &Plain::speed, kOpen)
        .Setting("marks", &Plain::marks, kOpen)
        .Property("activeItems", &Plain::activeItems)
        .Method("ResetScroll", &Plain::ResetScroll, "dataCount")
        .Method("Reflash", &Plain::Reflash);

    using Marked = HorizitalGridLoopScrollDT;
    // Reading templetMark and marksContent goes through functions, while the "m_" settings touch
    // the raw fields. Assigning templetMark stores into the same field that the template fills,
    // and marksContent has no setter.
    types.Component<Marked, HorizontalGrid>("HorizitalGridLoopScrollDT")
        .Setting("smooting", &Marked::smooting, kOpen)
        .Setting("m_templetMark", &Marked::m_templetMark)
        .Setting("m_marksContent", &Marked::m_marksContent)
        .Property("templetMark", &Marked::TempletMark, [](Marked& self, SceneObject* to) { self.m_templetMark = to; })
        .Property("marksContent", &Marked::MarksContent)
        .Property("activeItems", &Marked::activeItems)
        .Property("TotalItemInitHandle", &Marked::TotalItemInitHandle)
        .Method("ResetScroll", &Marked::ResetScroll, "dataCount")
        .Method("Reflash", &Marked::Reflash);

    using Fixed = HorizitalGridLoopScrollNew;
    // Kept in a variable because AddCount needs the builder itself.
    auto fixed = types.Component<Fixed, HorizontalGrid>("HorizitalGridLoopScrollNew");
    fixed.Setting("speed", &Fixed::speed, kOpen)
        .Setting("marks", &Fixed::marks, kOpen)
        .Property("PageChangeHandle", &Fixed::PageChangeHandle)
        .Method("InitAll", &Fixed::InitAll)
        .Method("ResetScroll", &Fixed::ResetScroll, "dataCount")
        .Method("ReflashAll", &Fixed::ReflashAll)
        .Method("ChangeToPageImmediately", &Fixed::ChangeToPageImmediately, "pageIndex");
    // Gives view_column the same guard against negative values as row and column.
    AddCount(fixed, "view_column", &Fixed::view_column);
}

// The bases named here are not registered by the other groups, so this one depends on none of
// them.
void RegisterAdapters(Registry& types) {
    // itemIndex has a getter only, so scripts cannot renumber an item.
    types.Component<ListViewItem, UIBridingClass>("ListViewItem")
        .Property("itemIndex", [](const ListViewItem& item) { return item.itemIndex; })
        .Method("GetHeight", &ListViewItem::GetHeight)
        .Method("GetWidth", &ListViewItem::GetWidth)
        .Method("GetBIsRichText", &ListViewItem::GetBIsRichText);

    using Controller = LoopListController;
    // The two ways to start differ in more than their names: table is the third argument of
    // InitListView but the fourth of InitListView2, where funcName comes before it.
    types.Component<Controller>("LoopListController")
        .Method("InitListView", &Controller::InitListView, "totalItemCount", "itemPrefabName", "table", "luatablePath")
        .Method("InitListView2", &Controller::InitListView2, "totalItemCount", "itemPrefabName", "funcName", "table")
        .Method("SetListItemCount", &Controller::SetListItemCount, "totalItemCount", "bResetPos")
        .Method("RefreshAllShownItem", &Controller::RefreshAllShownItem)
        .Method("RefreshAllShownItemWithFirstIndex", &Controller::RefreshAllShownItemWithFirstIndex, "firstItemIndex")
        .Method("MoveToIndex", &Controller::MoveToIndex, "index", "offset")
        .Method("MoveToBottom", &Controller::MoveToBottom)
        .Method("ResetListView", &Controller::ResetListView, "resetPos")
        .Method("GetShownItemByIndexWithoutCheck", &Controller::GetShownItemByIndexWithoutCheck, "index");

    // DataIndex cannot be assigned; scripts hand an index over through SetData, together with the
    // direction.
    types.Component<InventoryCellView, ScrollerCell>("InventoryCellView")
        .Setting("selectedColor", &InventoryCellView::selectedColor, kOpen)
        .Setting("unSelectedColor", &InventoryCellView::unSelectedColor, kOpen)
        .Property("comp", &InventoryCellView::comp)
        .Property("selected", &InventoryCellView::selected)
        .Property("DataIndex", &InventoryCellView::DataIndex, kReadOnly)
        .Method("SetData", &InventoryCellView::SetData, "dataIndex", "isVertical")
        .Method("OnSelected", &InventoryCellView::OnSelected);

    // Scroller and cell prefab exist twice, with v and h in front, so one component can be set up
    // for either direction. Assigning dataCount only stores the number; ReSetScroll is a separate
    // call that takes its own count.
    types.Component<TamrelScrollList, ScrollerDelegate>("TamrelScrollList")
        .Setting("vScroller", &TamrelScrollList::vScroller, kOpen)
        .Setting("hScroller", &TamrelScrollList::hScroller, kOpen)
        .Setting("vCellViewPrefab", &TamrelScrollList::vCellViewPrefab, kOpen)
        .Setting("hCellViewPrefab", &TamrelScrollList::hCellViewPrefab, kOpen)
        .Setting("size", &TamrelScrollList::size, kOpen)
        .Setting("dataCount", &TamrelScrollList::dataCount, kOpen)
        .Property("ItemInitHandle", &TamrelScrollList::ItemInitHandle)
        .Property("ItemSelectedHandle", &TamrelScrollList::ItemSelectedHandle)
        .Property("ItemReflashHandle", &TamrelScrollList::ItemReflashHandle)
        .Property("sizeHandle", &TamrelScrollList::sizeHandle)
        .Method("ReSetScroll", &TamrelScrollList::ReSetScroll, "dataCount", "isBack");
}

}  // namespace

// The order matters for the bases: RegisterLanes brings LoopList for the cell lists and the grids,
// and RegisterGrid brings LoopGrid for the vertical and horizontal ones.
void RegisterLoopListTypes(Registry& types) {
    RegisterLanes(types);
    RegisterCellLists(types);
    RegisterGrid(types);
    RegisterVerticalGrids(types);
    RegisterHorizontalGrids(types);
    RegisterAdapters(types);
}

}  // namespace tamrel
