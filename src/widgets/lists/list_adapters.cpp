/*
 * Connects two kinds of list control to scripts. LoopListController gives a list view a function
 * that makes an item for an index and passes it to a Lua table, so the table must be set by one of
 * the Init calls first. TamrelScrollList acts as the delegate of its scrollers, answering from its
 * fields and reporting cells through its handlers; ReSetScroll stores the new count and reloads
 * them.
 */
#include "widgets/lists/list_adapters.h"

#include "engine/object/bind.h"
#include "engine/ui/graphics/rich_label.h"

namespace tamrel {

bool ListViewItem::GetBIsRichText() {
    // The flag is set by the first call whether or not a label is found, so the search runs once
    // and a label added later goes unnoticed.
    if (!std::exchange(m_bIsFind, true)) m_richText = Owner().GetComponent<RichLabel>();
    return m_richText;
}

float ListViewItem::Length(Axis axis) {
    RectTransform* rect = RectTransform::Of(Owner());
    if (!rect) return 0;
    if (!GetBIsRichText()) return rect->Size()[axis];
    const float length = m_richText->Measure(axis).preferred;
    // Written only on a difference, so asking again about unchanged text does not touch the rect.
    if (length != rect->Size()[axis]) rect->SetLength(axis, length);
    return length;
}

void LoopListController::InitListView(int count, std::string itemName, LuaTable table, std::string classFile) {
    auto* found = Owner().GetComponent<ListView>();
    if (!found) return;
    m_itemPrefabName = std::move(itemName);
    self = std::move(table);
    luatablePath = std::move(classFile);
    // A later call replaces the name, table and class file but not the function given to the view.
    // That function reads these fields for each item, so new items follow the new values. The way
    // of filling stays the one chosen by whichever Init call came first.
    if (m_loopListView) return m_loopListView->SetCount(count, true);
    Attach(*found, count, &LoopListController::FillTable);
}

void LoopListController::InitListView2(int count, std::string itemName, std::string function, LuaTable table) {
    auto* found = Owner().GetComponent<ListView>();
    // Returns before any field is written, so a repeated call leaves the running setup as it was.
    if (!found || m_loopListView) return;
    m_itemPrefabName = std::move(itemName);
    funcName = std::move(function);
    self = std::move(table);
    found->RemoveByIndex = Bind(this, &LoopListController::OnRemove);
    Attach(*found, count, &LoopListController::FillObject);
}

void LoopListController::Attach(ListView& found, int count, void (LoopListController::*fill)(int, ListViewItem&)) {
    m_loopListView = found;
    // Holds a Ref instead of a bare pointer because the view may outlive this controller; it then
    // gets null for further items. m_loopListView is set before Init because this function makes
    // its items through it.
    found.Init(count, [owner = Ref(this), fill](int index) -> Ref<SceneObject> {
        if (!owner || owner->m_itemPrefabName.empty()) return nullptr;
        const Ref<SceneObject> object = owner->m_loopListView->NewItem(owner->m_itemPrefabName);
        // The owner is tested again in case making the item destroyed it. Without an owner or a
        // table, the object is still returned, but unfilled.
        if (!object || !owner || !owner->self) return object;
        ListViewItem& item = object->GetOrAddComponent<ListViewItem>();
        item.itemIndex = index;
        owner->Guard([&] { (owner.Get()->*fill)(index, item); });
        return object;
    });
}

void LoopListController::FillTable(int index, ListViewItem& item) {
    self.CallMethod("OnGetItemByIndex", index, item.CreateLuaTable(luatablePath));
}

void LoopListController::FillObject(int index, ListViewItem& item) {
    self.CallMethod(funcName, index, item.Owner());
}

void LoopListController::OnRemove(int index, Component& item) {
    // An item that carries no table is still reported, with an empty one in its place.
    auto* bridge = dynamic_cast<BridgingClass*>(&item);
    if (self) self.CallMethod("RemoveByIndex", index, bridge ? bridge->GetLuaTable() : LuaTable());
}

void LoopListController::SetListItemCount(int count, bool resetPosition) {
    if (m_loopListView) m_loopListView->SetCount(count, resetPosition);
}

void LoopListController::RefreshAllShownItem() {
    if (m_loopListView) m_loopListView->Refresh();
}

void LoopListController::RefreshAllShownItemWithFirstIndex(int firstItemIndex) {
    if (m_loopListView) m_loopListView->RefreshFrom(firstItemIndex);
}

void LoopListController::MoveToIndex(int index, float offset) {
    if (m_loopListView) m_loopListView->MoveToIndex(index, offset);
}

void LoopListController::MoveToBottom() {
    if (m_loopListView) m_loopListView->MoveToIndex(m_loopListView->Count(), 0);
}

void LoopListController::ResetListView(bool resetPosition) {
    if (m_loopListView) m_loopListView->Reset(resetPosition);
}

LuaTable LoopListController::GetShownItemByIndexWithoutCheck(int position) const {
    const SceneObject* object = m_loopListView ? m_loopListView->ShownItem(position) : nullptr;
    auto* item = object ? object->GetComponent<ListViewItem>() : nullptr;
    return item ? item->GetLuaTable() : LuaTable();
}

void InventoryCellView::OnSelected() {
    if (selected) selected(*this);
}

void TamrelScrollList::BecomeDelegate() {
    for (Scroller* scroller : {vScroller, hScroller})
        if (scroller) scroller->delegate = this;
}

void TamrelScrollList::ReSetScroll(int count, bool isBack) {
    if (!vScroller && !hScroller) throw Error("\"{}\" needs a vScroller or an hScroller", Owner().Path());
    // Called for its throw alone. Both templates are checked before anything changes, so a missing
    // one leaves the old count and neither scroller reloaded.
    for (const Scroller* scroller : {vScroller, hScroller})
        if (scroller) TemplateFor(*scroller);
    BecomeDelegate();  // Scripts fill a window in the frame in which they open it.
    dataCount = count;
    // Loops over Refs, unlike the loops above, because reloading the first scroller calls script
    // handlers that may destroy the second; its Ref then tests as empty.
    for (const Ref<Scroller>& scroller : {vScroller, hScroller})
        if (scroller) scroller->ReloadData(isBack ? 0 : scroller->NormalizedPosition());
}

ScrollerCell& TamrelScrollList::TemplateFor(const Scroller& scroller) const {
    // Whatever is not vScroller counts as horizontal, so a scroller set in both fields uses the
    // vertical template.
    const bool vertical = &scroller == vScroller;
    ScrollerCell* model = vertical ? vCellViewPrefab : hCellViewPrefab;
    if (!model) throw Error("\"{}\" needs {}CellViewPrefab", Owner().Path(), vertical ? "a v" : "an h");
    return *model;
}

ScrollerCell& TamrelScrollList::GetCellView(Scroller& scroller, int dataIndex) {
    ScrollerCell& cell = scroller.GetCellView(TemplateFor(scroller));
    // Set on each request, since a scroller may hand back a cell that showed another index, and
    // before ItemReflashHandle, so that scripts read the right DataIndex. Cells of other types go
    // straight to the handler.
    if (auto* view = dynamic_cast<InventoryCellView*>(&cell)) {
        view->selected = Bind(this, &TamrelScrollList::OnCellSelected);
        view->DataIndex = dataIndex;
    }
    Tell(ItemReflashHandle, cell);
    return cell;
}

void TamrelScrollList::Tell(const Handler& handler, ScrollerCell& cell) const {
    // A cell can be gone by now if an earlier handler destroyed it; it is then not reported.
    if (handler && cell.Alive()) Guard([&] { handler(cell); });
}

}  // namespace tamrel
