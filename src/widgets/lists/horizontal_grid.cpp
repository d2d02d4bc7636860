/*
 * Lays items out in columns and, when paging, turns the item count into pages that the view glides
 * or jumps to. SetDataCount does the shared arithmetic: items to columns, columns to pages, then
 * the content's size. The subclasses differ in what follows: one lays out afresh, one also draws
 * its page on toggles, and one moves a fixed ring of columns, which InitAll must have made before
 * ResetScroll. Steps that take an Operation return false once a script has ended it, and their
 * callers then stop.
 */
#include "widgets/lists/horizontal_grid.h"

#include "engine/ui/controls/toggle.h"
#include "widgets/pages/scroll_page.h"

namespace tamrel {
namespace {

/// How far beyond an end rounding alone can put a normalised position.
constexpr float kRounding = 1e-5f;

}  // namespace

void HorizontalGrid::SetLoopType(LoopType to) {
    loopType = to;
    // Going back to paging does not bring back an earlier Horizontal rank; it has to be set again.
    if (to == LoopType::series) rankType = RankType::Vertical;
}

// With 14 items, 2 rows and 3 columns, 7 columns are needed and make 3 pages. Paging widens the
// content to 9 columns, so that the last page is as wide as the others. The result is 4: a page
// and one spare column for a view that stands between two. Prepare comes first because row and
// column are divisors here.
std::optional<int> HorizontalGrid::SetDataCount(Operation& operation, int count) {
    Prepare();
    dataCount = std::max(count, 0);
    TakeRanking();
    const bool paging = loopType == LoopType::paging;
    const int needed = DivideUp(dataCount, row), pages = std::max(DivideUp(needed, column), 1);
    SetLines(paging ? Truncate(double(pages) * column) : needed);
    content->SetSizeDelta(SizeFor({std::max(lineCount, column), row}));
    if (!paging)
        pager.count = 0;
    else if (!SetPages(operation, pages))
        return std::nullopt;
    return std::min(lineCount, column + 1);
}

bool HorizontalGrid::LayOutColumns(Operation& operation, int count) {
    const std::optional<int> shown = SetDataCount(operation, count);
    if (!shown) return false;
    JumpTo(0);
    return ShowLines(operation, *shown);
}

void HorizontalGrid::CountPages(int pageCount) {
    Require(pageCount >= 1, fmt::format("a page count of at least 1, got {}", pageCount));
    pager.count = pageCount;
    if (marks) marks->SetTotalPage(pageCount);
}

void HorizontalGrid::SetPage(int pageCount) {
    Operate([&](Operation& operation) { return SetPages(operation, pageCount); });
}

bool HorizontalGrid::SetPages(Operation&, int pageCount) {
    Connect();
    CountPages(pageCount);
    scrollRect->SetNormalizedAlong(kHorizontal, 0);
    pager.TurnTo(0);
    return true;
}

void HorizontalGrid::ChangeToPage(int page) {
    Operate([&](Operation& operation) {
        // The page is announced before the pager turns, so a script that hears it still finds the
        // old page current, and may end the operation before the turn.
        if (pager.Has(page) && !OnPageChosen(operation, page)) return false;
        return !pager.TurnTo(page) || ShowPage(operation);
    });
}

bool HorizontalGrid::ShowPage(Operation&) {
    if (marks) marks->ChangeToPage(pager.current);
    return true;
}

void HorizontalGrid::OnEndDrag(PointerData&) {
    // Cleared before the early returns, so that a drag which began while paging does not stay
    // marked if the type or the page count changed meanwhile.
    pager.dragging = false;
    if (loopType != LoopType::paging || pager.count < 2 || !scrollRect) return;
    if (pager.TurnAfterDrag(*scrollRect, sensitive)) ChangeToPage(pager.current);
}

void HorizontalGrid::Tick(const Frame& frame) {
    if (scrollRect) pager.Glide(*scrollRect, GlideShare(frame));
}

void HorizitalGridLoopScroll::ResetScroll(int count) {
    // A negative count compares as 0. As dataCount starts at -1, a first call with 0 still lays
    // out.
    if (std::max(count, 0) != dataCount) Operate([&](Operation& operation) { return LayOutColumns(operation, count); });
}

SceneObject* HorizitalGridLoopScrollDT::TempletMark() {
    if (const Transform* found = m_templetMark ? nullptr : GetTransform().Find("templet_mark"))
        m_templetMark = found->Owner();
    return m_templetMark;
}

Transform* HorizitalGridLoopScrollDT::MarksContent() {
    if (!m_marksContent) m_marksContent = dynamic_cast<RectTransform*>(GetTransform().Find("Marks"));
    return m_marksContent;
}

void HorizitalGridLoopScrollDT::ResetScroll(int count) {
    Operate([&](Operation& operation) {
        return LayOutColumns(operation, count) && Reach(operation, [this] {
                   if (TotalItemInitHandle) TotalItemInitHandle(true);
               });
    });
}

/// Unlike the other grids, it shows the first page on its marks.
bool HorizitalGridLoopScrollDT::SetPages(Operation& operation, int pageCount) {
    if (!TempletMark() || !MarksContent()) return true;
    // The marks are made before the base sets the pages, because ShowPage looks the current one up
    // among them. A count below 1 skips this step and is left to the base to refuse.
    if (pageCount >= 1 && !Reach(operation, [&] { SetPagesMark(pageCount); })) return false;
    return HorizontalGrid::SetPages(operation, pageCount) && ShowPage(operation);
}

void HorizitalGridLoopScrollDT::SetPagesMark(int count) {
    Require(m_templetMark->GetComponent<Toggle>(), "a Toggle on its mark template");
    m_marksContent->SetLocalScale(Vector3(count > 1 ? 1 : 0));
    if (count == 1) return;
    // Copies are kept for reuse: going from 5 pages to 3 makes none and turns the last two off
    // below.
    while (std::ssize(page_marks) < count)
        page_marks.emplace_back(SceneObject::Clone(*m_templetMark, &*m_marksContent).GetComponent<Toggle>());
    for (int page = 0; page < std::ssize(page_marks); ++page) {
        const Ref<Toggle> mark = page_marks[page];
        if (mark) mark->Owner().SetActive(page < count);
        if (mark && page < count) mark->SetOn(false);
    }
}

bool HorizitalGridLoopScrollDT::ShowPage(Operation& operation) {
    if (pager.count < 2 || pager.current >= std::ssize(page_marks)) return true;
    // cur_mark changes before either toggle does, so a script that hears the old one go off
    // already finds the new one there. That script may also destroy the new mark, hence the second
    // test of cur_mark.
    const Ref<Toggle> old = std::exchange(cur_mark, page_marks[pager.current]);
    if (old && !Reach(operation, [&] { old->SetOn(false); })) return false;
    return !cur_mark || Reach(operation, [this] { cur_mark->SetOn(true); });
}

void HorizitalGridLoopScrollNew::InitAll() {
    Prepare();
    RequireCount(view_column, "view_column");
    // Must precede MakeLane, since OnGroupMade numbers the cells with the stride taken here.
    TakeRanking();
    Operate([this](Operation& operation) {
        for (int index = 0; index < view_column; ++index)
            if (!MakeLane(operation)) return false;
        return true;
    });
}

void HorizitalGridLoopScrollNew::OnGroupMade(CellGroup& group) {
    // Placed before the push and numbered after it, so the position counts from 0 and the data
    // index from 1. With cells 100 wide and a spacing of 10, the first columns stand at 10, 120
    // and 230.
    group.rect->SetAnchoredPosition({spacing.x + (cellSize.x + spacing.x) * float(ring.size()), 0});
    ring.push_back(Share(group));
    group.SetDataIndex(static_cast<int>(ring.size()), stride);
}

void HorizitalGridLoopScrollNew::ResetScroll(int count) {
    Require(!ring.empty(), "InitAll first");
    if (std::max(count, 0) == dataCount) return;
    Operate([&](Operation& operation) {
        if (!SetDataCount(operation, count)) return false;
        // Its columns run on for as many as there are items, wherever the pages end.
        lineCount = dataCount;
        // The current page is kept but limited to the last one: page 5 becomes page 2 when 3 pages
        // remain. Without pages the count is 0 and the view returns to the start.
        if (pager.count > 0) return JumpToPage(operation, std::max(pager.current, 0));
        JumpTo(0);
        Relay(0);
        return true;
    });
}

void HorizitalGridLoopScrollNew::ReflashAll() {
    Operate(
        [this](Operation& operation) { return ForEach(ring, [&](Lane& lane) { return Refresh(operation, lane); }); });
}

void HorizitalGridLoopScrollNew::ChangeToPageImmediately(int page) {
    Operate([&](Operation& operation) { return JumpToPage(operation, page); });
}

bool HorizitalGridLoopScrollNew::JumpToPage(Operation& operation, int page) {
    Connect();
    if (!pager.TurnTo(std::min(page, pager.count - 1))) return true;
    scrollRect->SetNormalizedAlong(kHorizontal, pager.target);
    // Read back rather than taken from the target, so that the next scroll event is compared with
    // where the view really stands.
    lastPos = scrollRect->NormalizedAlong(kHorizontal);
    Relay(Truncate(std::min(double(column) * pager.current, double(lineCount))));
    return ShowPage(operation);
}

bool HorizitalGridLoopScrollNew::OnPageChosen(Operation& operation, int page) {
    return Reach(operation, [&] {
        if (PageChangeHandle) Guard([&] { PageChangeHandle(page); });
    });
}

void HorizitalGridLoopScrollNew::OnScrolled(Vector2 position) {
    // Positions past either end are dropped, so pulling the content beyond its edge moves no
    // columns. The margin lets 1.000005 through as the end itself, while 1.01 is ignored.
    if (position.x > -kRounding && position.x < 1 + kRounding) HorizontalGrid::OnScrolled(position);
}

}  // namespace tamrel
