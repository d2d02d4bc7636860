/*
 * Pages a horizontal scroll view and moves a mark along a strip to match. ScrollPage leaves the
 * arithmetic to its Pager, tells the marks of each change, and glides in Tick.
 */
#include "widgets/pages/scroll_page.h"

namespace tamrel {

/// Also on first use, since a list may be filled while its marks are still inactive.
void ScrollPageMarkCS::Measure() {
    if (!trans_bg) trans_bg = GetRectTransform();
    if (!trans_mark) trans_mark = dynamic_cast<RectTransform*>(GetTransform().Find("mark"));
    // Taken once only, because SetTotalPage stretches the same rectangle and a later reading would
    // give the whole strip.
    if (!width) width = trans_bg->SizeDelta().x;
}

void ScrollPageMarkCS::SetTotalPage(int total) {
    Measure();
    totalPage = total;
    GetTransform().SetLocalScale(Vector3(Hidden() ? 0 : 1));
    if (!Hidden()) trans_bg->SetSizeDelta({*width * float(total), trans_bg->SizeDelta().y});
}

void ScrollPageMarkCS::ChangeToPage(int page) {
    if (Hidden() || page == cur_page || page < 0 || page >= totalPage) return;
    cur_page = page;
    if (trans_mark) trans_mark->SetAnchoredPosition({*width * float(page), 0});
}

ScrollView& ScrollPage::View() {
    if (!rect) rect = Owner().GetComponent<ScrollView>();
    if (!rect) throw Error("\"{}\" needs a ScrollView", Owner().Path());
    return *rect;
}

void ScrollPage::SetPage(int count) {
    if (count < 1) return;
    SetHorizontalNormalizedPosition(0);
    pager.count = count;
    pager.TurnTo(0);
    if (marks) marks->SetTotalPage(count);
}

void ScrollPage::ChangeToPage(int page) {
    if (pager.TurnTo(page) && marks) marks->ChangeToPage(page);
}

void ScrollPage::ReSet() {
    SetHorizontalNormalizedPosition(0);
    enable = false;
    ChangeToPage(0);
}

void ScrollPage::OnEndDrag(PointerData&) {
    pager.dragging = false;
    // TurnAfterDrag has already changed the page; the second call is there to move the marks.
    if (enable && rect && pager.TurnAfterDrag(*rect, sensitive)) ChangeToPage(pager.current);
}

void ScrollPage::Tick(const Frame&) {
    // The default smooting of 0.1 eases to 0.028, so each frame covers 2.8 percent of what
    // remains.
    if (enable && rect) pager.Glide(*rect, glm::smoothstep(0.0f, 1.0f, smooting), threshold);
}

}  // namespace tamrel
