/*
 * Describes the paging widgets to the type registry: the snap pages and their marks, the cells,
 * and the paged view with its editor. Each chain of calls ties a name to a C++ member. The strings
 * are the names that the members are known by, odd spellings included, so a C++ member can be
 * renamed freely but a string cannot.
 */
#include "widgets/pages/types.h"

#include "widgets/events/click_members.h"
#include "widgets/pages/scroll_page.h"
#include "widgets/pages/scroll_page_view.h"
#include "widgets/pages/scroll_page_view_editor.h"

namespace tamrel {
namespace {

// Given to the snap pages' settings to let scripts write them as well as read them. The editor's
// settings further down are declared without it.
constexpr Scripts kOpen = Scripts::ReadWrite;

void RegisterSnapPages(Registry& types) {
    types.Component<ScrollPageMarkCS, UIComponent>("ScrollPageMarkCS")
        .Setting("trans_bg", &ScrollPageMarkCS::trans_bg, kOpen)
        .Setting("trans_mark", &ScrollPageMarkCS::trans_mark, kOpen)
        .Setting("isShowOnePage", &ScrollPageMarkCS::isShowOnePage, kOpen)
        .Method("SetTotalPage", &ScrollPageMarkCS::SetTotalPage, "total_page")
        .Method("ChangeToPage", &ScrollPageMarkCS::ChangeToPage, "page");
    // `cur_page` goes through a lambda because the number lives in the nested `pager`, where no
    // plain member pointer of `ScrollPage` reaches. The lambda returns a reference, so the
    // property works on the field itself and not on a copy.
    types.Component<ScrollPage>("ScrollPage")
        .Setting("smooting", &ScrollPage::smooting, kOpen)
        .Setting("sensitive", &ScrollPage::sensitive, kOpen)
        .Setting("threshold", &ScrollPage::threshold, kOpen)
        .Setting("enable", &ScrollPage::enable, kOpen)
        .Setting("marks", &ScrollPage::marks, kOpen)
        .Property("rect", &ScrollPage::rect)
        .Property("cur_page", [](ScrollPage& self) -> int& { return self.pager.current; })
        .Method("SetPage", &ScrollPage::SetPage, "toalPage")
        .Method("ChangeToPage", &ScrollPage::ChangeToPage, "pageIndex")
        .Method("ReSet", &ScrollPage::ReSet)
        .Method("SetHorizontalNormalizedPosition", &ScrollPage::SetHorizontalNormalizedPosition, "value")
        .Method("OnBeginDrag", &ScrollPage::OnBeginDrag, "eventData")
        .Method("OnEndDrag", &ScrollPage::OnEndDrag, "eventData");
}

void RegisterCells(Registry& types) {
    // `_index` is bound straight to the field, so a script can overwrite it. The view therefore
    // keeps an index of its own beside each shown cell.
    types.Component<ScrollPageViewCell, UIBridingClass>("ScrollPageViewCell")
        .Property("_index", &ScrollPageViewCell::_index)
        .Property("RectTransform", &ScrollPageViewCell::GetRectTransform);
    // The parent named here is `ScrollPageViewCell`, although the class derives from it through
    // `ClickFields`. The helpers take the builder and add the click members to the same type.
    AddClickSwitches(AddClickMembers(
        types.Component<ScrollPageViewCellDoubleClick, ScrollPageViewCell>("ScrollPageViewCellDoubleClick")));
    // Gets the click fields alone: its handlers are private, so it has no methods of its own to
    // bind.
    AddClickFields(types.Component<ScrollPageViewCellSingleClick, ScrollPageViewCell>("ScrollPageViewCellSingleClick"))
        .HiddenFromScripts();
}

void RegisterPagedView(Registry& types) {
    // Scripts are kept off the view and work it through the editor, whose methods forward to it.
    // What is bound here are messages, and none of them takes an argument.
    types.Component<ScrollPageView, ScrollView>("ScrollPageView")
        .Message("GoNextCell", &ScrollPageView::GoNextCell)
        .Message("GoPreCell", &ScrollPageView::GoPreCell)
        .Message("ResetPos", &ScrollPageView::ResetPos)
        .Message("ClearCells", &ScrollPageView::ClearCells)
        .HiddenFromScripts();

    using Editor = ScrollPageViewEditor;
    // The strings after a method name its parameters in order. They need not match the C++ names:
    // "luatablePath" is `classFile`, and "duration" is the optional `seconds`.
    types.Component<Editor>("ScrollPageViewEditor")
        .Setting("_cellSource", &Editor::_cellSource)
        .Setting("_cellCount", &Editor::_cellCount)
        .Setting("_rowCount", &Editor::_rowCount)
        .Setting("_columnCount", &Editor::_columnCount)
        .Setting("_spacing", &Editor::_spacing)
        .Setting("offset", &Editor::offset)
        .Setting("_pageMode", &Editor::_pageMode)
        .Setting("pageColumn", &Editor::pageColumn)
        .Setting("pageRow", &Editor::pageRow)
        .Setting("deltaDistance", &Editor::deltaDistance)
        .Setting("_scrollTargetPos", &Editor::_scrollTargetPos)
        .Setting("_posTweenDuration", &Editor::_posTweenDuration)
        .Method("Init", &Editor::Init, "luatablePath", "controller", "count")
        .Method("Init_2", &Editor::Init_2, "luatablePath", "controller", "count")
        .Method("SetCount", &Editor::SetCount, "count")
        .Method("ChangeCountNoReset", &Editor::ChangeCountNoReset, "count")
        .Method("RefreshShowAll", &Editor::RefreshShowAll)
        .Method("SetCellDisplay", &Editor::SetCellDisplay, "isRebuild")
        .Method("ScrollToPage", &Editor::ScrollToPage, "pageIndex", "duration")
        .Method("ScrollToIndex", &Editor::ScrollToIndex, "index", "duration")
        .Method("GetShownItemByIndexWithoutCheck", &Editor::GetShownItemByIndexWithoutCheck, "index");
}

}  // namespace

void RegisterPageTypes(Registry& types) {
    RegisterSnapPages(types);
    // Cells come before the paged view, whose editor has a setting that refers to a
    // `ScrollPageViewCell`.
    RegisterCells(types);
    RegisterPagedView(types);
}

}  // namespace tamrel
