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
    if (to == LoopType::series) rankType = RankType::Vertical;
}

int HorizontalGrid::SetDataCount(int count) {
    Prepare();
    dataCount = std::max(count, 0);
    TakeRanking();
    const bool paging = loopType == LoopType::paging;
    const int needed = DivideUp(dataCount, row), pages = std::max(DivideUp(needed, column), 1);
    SetLines(paging ? Truncate(double(pages) * column) : needed);
    content->SetSizeDelta(SizeFor({std::max(lineCount, column), row}));
    if (paging)
        Reach([&] { SetPage(pages); });  // Marks are toggles, which scripts may hear.
    else
        pager.count = 0;
    return std::min(lineCount, column + 1);
}

bool HorizontalGrid::LayOutColumns(int count) {
    return Operate([&] {
        const int shown = SetDataCount(count);
        JumpTo(0);
        ShowLines(shown);
    });
}

void HorizontalGrid::CountPages(int pageCount) {
    Require(pageCount >= 1, fmt::format("a page count of at least 1, got {}", pageCount));
    pager.count = pageCount;
    if (marks) marks->SetTotalPage(pageCount);
}

void HorizontalGrid::SetPage(int pageCount) {
    Connect();
    CountPages(pageCount);
    scrollRect->SetNormalizedAlong(kHorizontal, 0);
    pager.TurnTo(0);
}

void HorizontalGrid::ChangeToPage(int page) {
    Operate([&] {
        if (pager.Has(page)) Reach([&] { OnPageChosen(page); });
        if (pager.TurnTo(page)) ShowPage();
    });
}

void HorizontalGrid::ShowPage() {
    if (marks) marks->ChangeToPage(pager.current);
}

void HorizontalGrid::OnEndDrag(PointerData&) {
    pager.dragging = false;
    if (loopType != LoopType::paging || pager.count < 2 || !scrollRect) return;
    if (pager.TurnAfterDrag(*scrollRect, sensitive)) ChangeToPage(pager.current);
}

void HorizontalGrid::Tick(const Frame& frame) {
    if (scrollRect) pager.Glide(*scrollRect, GlideShare(frame));
}

void HorizitalGridLoopScroll::ResetScroll(int count) {
    if (std::max(count, 0) != dataCount) LayOutColumns(count);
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
    if (LayOutColumns(count) && TotalItemInitHandle) TotalItemInitHandle(true);
}

/// Unlike the other grids, it shows the first page on its marks.
void HorizitalGridLoopScrollDT::SetPage(int pageCount) {
    if (!TempletMark() || !MarksContent()) return;
    Operate([&] {
        if (pageCount >= 1) Reach([&] { SetPagesMark(pageCount); });
        HorizontalGrid::SetPage(pageCount);
        Reach([this] { ShowPage(); });
    });
}

void HorizitalGridLoopScrollDT::SetPagesMark(int count) {
    Require(m_templetMark->GetComponent<Toggle>(), "a Toggle on its mark template");
    m_marksContent->SetLocalScale(Vector3(count > 1 ? 1 : 0));
    if (count == 1) return;
    while (std::ssize(page_marks) < count)
        page_marks.emplace_back(SceneObject::Clone(*m_templetMark, &*m_marksContent).GetComponent<Toggle>());
    for (int page = 0; page < std::ssize(page_marks); ++page) {
        const Ref<Toggle> mark = page_marks[page];
        if (mark) mark->Owner().SetActive(page < count);
        if (mark && page < count) mark->SetOn(false);
    }
}

void HorizitalGridLoopScrollDT::ShowPage() {
    if (pager.count < 2 || pager.current >= std::ssize(page_marks)) return;
    if (Toggle* old = std::exchange(cur_mark, page_marks[pager.current])) old->SetOn(false);
    if (cur_mark) cur_mark->SetOn(true);
}

void HorizitalGridLoopScrollNew::InitAll() {
    Prepare();
    RequireCount(view_column, "view_column");
    TakeRanking();
    Operate([this] {
        for (int index = 0; index < view_column; ++index) MakeLane();
    });
}

void HorizitalGridLoopScrollNew::OnGroupMade(CellGroup& group) {
    group.rect->SetAnchoredPosition({spacing.x + (cellSize.x + spacing.x) * float(ring.size()), 0});
    ring.push_back(Share(group));
    group.SetDataIndex(static_cast<int>(ring.size()), stride);
}

void HorizitalGridLoopScrollNew::ResetScroll(int count) {
    Require(!ring.empty(), "InitAll first");
    if (std::max(count, 0) == dataCount) return;
    SetDataCount(count);
    // Its columns run on for as many as there are items, wherever the pages end.
    lineCount = dataCount;
    if (pager.count > 0) return ChangeToPageImmediately(std::max(pager.current, 0));
    JumpTo(0);
    Relay(0);
}

void HorizitalGridLoopScrollNew::ReflashAll() {
    Operate([this] { ForEach(ring, [this](Lane& lane) { Refresh(lane); }); });
}

void HorizitalGridLoopScrollNew::ChangeToPageImmediately(int page) {
    Connect();
    if (!pager.TurnTo(std::min(page, pager.count - 1))) return;
    scrollRect->SetNormalizedAlong(kHorizontal, pager.target);
    lastPos = scrollRect->NormalizedAlong(kHorizontal);
    Relay(Truncate(std::min(double(column) * pager.current, double(lineCount))));
    ShowPage();
}

void HorizitalGridLoopScrollNew::OnPageChosen(int page) {
    if (PageChangeHandle) Guard([&] { PageChangeHandle(page); });
}

void HorizitalGridLoopScrollNew::OnScrolled(Vector2 position) {
    if (position.x > -kRounding && position.x < 1 + kRounding) HorizontalGrid::OnScrolled(position);
}

}  // namespace tamrel
