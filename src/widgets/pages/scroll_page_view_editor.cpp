/*
 * Joins a script controller to the paged view on the same object. `Connect` subscribes to the
 * view's events and hands it the first count. After that the view's news goes to the controller as
 * method calls, while the script's requests go the other way through `View`, which throws until
 * `Connect` has run.
 */
#include "widgets/pages/scroll_page_view_editor.h"

#include "engine/object/bind.h"
#include "widgets/pages/scroll_page_view.h"

namespace tamrel {

void ScrollPageViewEditor::Init(std::string classFile, LuaTable controller, int count) {
    Connect(std::move(classFile), std::move(controller), count, &ScrollPageViewEditor::Refresh);
}

void ScrollPageViewEditor::Init_2(std::string classFile, LuaTable controller, int count) {
    Connect(std::move(classFile), std::move(controller), count, &ScrollPageViewEditor::Refresh_2);
}

// Nothing is stored or subscribed until the view is found and its settings pass, so a throw from
// either check leaves this component unchanged.
void ScrollPageViewEditor::Connect(std::string classFile, LuaTable controller, int count, Refresher refresh) {
    auto* view = Owner().GetComponent<ScrollPageView>();
    if (!view) throw Error("\"{}\" needs a ScrollPageView", Owner().Path());
    view->CheckSettings();
    scrollPageView = view;
    luatablePath = std::move(classFile);
    self = std::move(controller);
    view->OnRefresh.Add(Bind(this, refresh));
    view->OnPageIndexChanged.Add(Bind(this, &ScrollPageViewEditor::OnPageIndexChanged));
    view->Init(count);
    // Gives the controller a first report, with 0 as both pages. The reference is tested again
    // because the report reads the page count through `View`, which throws when it is empty.
    if (scrollPageView) OnPageIndexChanged(0, 0);
}

ScrollPageView& ScrollPageViewEditor::View() const {
    if (!scrollPageView) throw Error("\"{}\" needs Init or Init_2 first", Owner().Path());
    return *scrollPageView;
}

void ScrollPageViewEditor::Report(std::string_view function, int index, ScrollPageViewCell& cell) {
    if (cell.Alive()) Guard([&] { self.CallMethod(function, index, cell.CreateLuaTable(luatablePath)); });
}

void ScrollPageViewEditor::OnPageIndexChanged(int page, int before) {
    self.CallMethod("OnPageIndexChanged", page, before, View().PageCount());
}

void ScrollPageViewEditor::SetCount(int count) {
    View().Init(count);
}

// Passes false for `fromStart`, where `SetCount` passes true.
void ScrollPageViewEditor::ChangeCountNoReset(int count) {
    View().ChangeCount(count);
}

void ScrollPageViewEditor::RefreshShowAll() {
    View().RefreshAll();
}

void ScrollPageViewEditor::SetCellDisplay(bool isRebuild) {
    View().SetCellDisplay(isRebuild);
}

// Only a missing duration falls back to the setting; a 0 from the script stays 0.
void ScrollPageViewEditor::ScrollToPage(int page, std::optional<float> seconds) {
    View().ScrollToPage(page, seconds.value_or(_posTweenDuration));
}

void ScrollPageViewEditor::ScrollToIndex(int index, std::optional<float> seconds) {
    View().ScrollToIndex(index, seconds.value_or(_posTweenDuration));
}

// An index without a shown cell gives an empty table, which the script has to expect.
LuaTable ScrollPageViewEditor::GetShownItemByIndexWithoutCheck(int index) const {
    ScrollPageViewCell* cell = View().GetShowCell(index);
    return cell ? cell->GetLuaTable() : LuaTable();
}

}  // namespace tamrel
