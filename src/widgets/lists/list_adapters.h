#pragma once

#include "core/bridges/ui_bridging.h"
#include "engine/ui/lists/list_view.h"
#include "engine/ui/lists/scroller.h"

namespace tamrel {

class RichLabel;

/// An item of a list view with a table of its own. With a rich-text label on its object, it is as long as the text.
class ListViewItem final : public UIBridingClass, public ListItem {
public:
    float GetHeight() { return Length(kVertical); }
    float GetWidth() { return Length(kHorizontal); }
    bool GetBIsRichText();

private:
    float Length(Axis axis) override;

    Ref<RichLabel> m_richText;
    bool m_bIsFind = false;
};

/// Answers the list view on its object by calling a table. Until it has been set up, and without a list view, it does
/// nothing.
class LoopListController final : public Component {
public:
    /// Each item gets a table of the class in `classFile`, and goes to "OnGetItemByIndex". May be called again.
    void InitListView(int count, std::string itemName, LuaTable table, std::string classFile);

    /// Each item's object goes to the named function, and its table to "RemoveByIndex". Only the first call counts.
    void InitListView2(int count, std::string itemName, std::string function, LuaTable table);

    void SetListItemCount(int count, bool resetPosition);
    void RefreshAllShownItem();
    void RefreshAllShownItemWithFirstIndex(int firstItemIndex);
    void MoveToIndex(int index, float offset);
    void MoveToBottom();
    void ResetListView(bool resetPosition);

    /// By its place among the shown items.
    LuaTable GetShownItemByIndexWithoutCheck(int position) const;

private:
    void OnDestroy() override { self.CallMethod("OnDestroy"); }
    void Attach(ListView& found, int count, void (LoopListController::*fill)(int, ListViewItem&));
    void FillTable(int index, ListViewItem& item);
    void FillObject(int index, ListViewItem& item);
    void OnRemove(int index, Component& item);

    Ref<ListView> m_loopListView;
    std::string m_itemPrefabName, funcName, luatablePath;
    LuaTable self;
};

class InventoryCellView final : public ScrollerCell {
public:
    // For the scripts.
    LuaTable comp;
    Color selectedColor, unSelectedColor;

    int DataIndex = 0;
    Callback<void(InventoryCellView&)> selected;

    void SetData(int dataIndex, bool /*isVertical*/) { DataIndex = dataIndex; }
    void OnSelected();
};

/// Answers one or two scrollers from what a script has set.
class TamrelScrollList final : public ScrollerDelegate {
public:
    using Handler = Callback<void(ScrollerCell&)>;

    Ref<Scroller> vScroller, hScroller;
    Ref<ScrollerCell> vCellViewPrefab, hCellViewPrefab;
    Handler ItemInitHandle, ItemSelectedHandle, ItemReflashHandle;
    Callback<float(int)> sizeHandle;
    float size = 0;  ///< Of every cell, while there is no `sizeHandle`.
    int dataCount = 0;

    /// `isBack` goes back to the start.
    void ReSetScroll(int count, bool isBack);

    void InitItem(ScrollerCell& cell) override { Tell(ItemInitHandle, cell); }
    int GetNumberOfCells(Scroller*) override { return dataCount; }
    float GetCellViewSize(Scroller*, int dataIndex) override { return sizeHandle ? sizeHandle(dataIndex) : size; }
    ScrollerCell& GetCellView(Scroller& scroller, int dataIndex) override;

private:
    void Start() override { BecomeDelegate(); }
    void BecomeDelegate();
    ScrollerCell& TemplateFor(const Scroller& scroller) const;
    void OnCellSelected(InventoryCellView& cell) { Tell(ItemSelectedHandle, cell); }
    void Tell(const Handler& handler, ScrollerCell& cell) const;
};

}  // namespace tamrel
