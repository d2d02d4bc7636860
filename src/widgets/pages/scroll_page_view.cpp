/*
 * Shows a large number of cells with few objects: cells that leave the viewport are parked and
 * used again for those that enter it. SetCellCount works out the layout and parks everything, and
 * the next Tick fills the view through SetCellDisplay. Scrolling and gliding end in that same
 * function. In page mode the end of a drag also picks a page to glide to.
 */
#include "widgets/pages/scroll_page_view.h"

#include <map>

#include "base/scope_exit.h"
#include "widgets/pages/scroll_page_view_editor.h"

namespace tamrel {
namespace {

// Limits both sides of a page, so that columns times rows stays at a million or less and fits an
// int.
constexpr int kLongestPageSide = 1000;

}  // namespace

ScrollPageViewEditor& ScrollPageView::Settings() const {
    auto* settings = Owner().GetComponent<ScrollPageViewEditor>();
    if (!settings) throw Error("\"{}\" needs a ScrollPageViewEditor", Owner().Path());
    return *settings;
}

// Page mode uses both configured sides. Otherwise a page is one row of _columnCount cells in a
// vertical view, or one column of _rowCount cells in another. A count below 1 throws, which
// protects the divisions in PageLayout.
PageLayout ScrollPageView::LayoutFor(int cellCount) const {
    const ScrollPageViewEditor& settings = Settings();
    const auto checked = [this](int count, const char* name) {
        if (count >= 1 && count <= kLongestPageSide) return count;
        throw Error("\"{}\" needs a {} from 1 to {}, got {}", Owner().Path(), name, kLongestPageSide, count);
    };
    PageLayout made{.cellCount = std::max(cellCount, 0), .spacing = settings._spacing, .offset = settings.offset};
    if (settings._pageMode) {
        made.axis = horizontal ? kHorizontal : kVertical;
        made.columns = checked(settings.pageColumn, "pageColumn");
        made.rows = checked(settings.pageRow, "pageRow");
    } else if (vertical) {
        made.columns = checked(settings._columnCount, "_columnCount");
    } else {
        made.axis = kHorizontal;
        made.rows = checked(settings._rowCount, "_rowCount");
    }
    if (const RectTransform* model = settings._cellSource ? settings._cellSource->GetRectTransform() : nullptr)
        made.cellSize = model->SizeDelta();
    return made;
}

// Builds a layout just for the errors it throws, and drops it.
void ScrollPageView::CheckSettings() const {
    LayoutFor(0);
}

void ScrollPageView::SetCellCount(int cellCount, bool fromStart) {
    ScrollPageViewEditor& settings = Settings();
    settings._cellCount = cellCount;
    // Worked out before the old layout is replaced, so bad settings or a missing source leave the
    // present cells as they are.
    const PageLayout wanted = LayoutFor(cellCount);
    if (!settings._cellSource) return Log(LogLevel::Error, "Error : CellSource is null.");
    if (!content) return Log(LogLevel::Error, "Error : content is null.");
    layout = wanted;
    CountLines(settings);
    m_rebuild = true;
    if (fromStart) {
        if (Settings()._pageMode) movement = ScrollMovement::Clamped;
        // A vertical view's content is stretched along the top edge, another's along the left
        // edge. With the pivot at the top left, positions match those of PageLayout.
        content->SetAnchors({0, vertical ? 1 : 0}, {vertical ? 1 : 0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition3D({});
        StopMovement();
        glide.reset();
    }
    SizeContent();
    while (!_cells.empty()) Park(0);
}

/// Writes back the rows of a vertical view, or the columns of another, that the cells fill.
void ScrollPageView::CountLines(ScrollPageViewEditor& settings) const {
    // Rounds up: 10 cells by 3 give 3 full lines and one more, so 4.
    const auto divideUp = [count = layout.cellCount](int by) { return count / by + (count % by > 0); };
    if (vertical && settings._columnCount >= 1)
        settings._rowCount = divideUp(settings._columnCount);
    else if (!vertical && settings._rowCount >= 1)
        settings._columnCount = divideUp(settings._rowCount);
}

void ScrollPageView::Init(ScrollPageViewCell& cellSource, int cellCount) {
    Settings()._cellSource = &cellSource;
    // Shown and parked cells are copies of the former source, so they must go before the new one
    // is used.
    ClearCells();
    Init(cellCount);
}

void ScrollPageView::ClearCells() {
    // Emptying the list before destroying anything keeps code that runs during the destruction
    // from finding dying cells in it.
    for (const Shown& shown : std::exchange(_cells, {}))
        if (shown.cell) Destroy(&shown.cell->Owner());
    for (const Ref<ScrollPageViewCell>& cell : std::exchange(_cellCaches, {}))
        if (cell) Destroy(&cell->Owner());
    m_rebuild = true;
}

void ScrollPageView::SizeContent() {
    Vector2 size = Settings()._pageMode ? layout.cellSize : Vector2();
    size[layout.axis] = layout.PageLength() * float(PageCount());
    content->SetSizeDelta(size);
}

// Shifts the viewport into the coordinates that PageLayout uses, by the content's position alone.
Box ScrollPageView::ViewInContent() const {
    const Rect view = Viewport().LocalRect();
    const Vector2 origin = content->LocalPosition();
    return {view.Min() - origin, view.Max() - origin};
}

void ScrollPageView::SetCellDisplay(bool isRebuild) {
    if (!content) return;
    // A listener has scrolled. The pass that called it ends, and the next frame makes up for that.
    if (displaying) return void(m_rebuild = true);
    displaying = true;
    m_rebuild = false;
    // Runs on an exception too; otherwise a throwing listener would block every later pass.
    const ScopeExit done([this] { displaying = false; });
    // Showing or hiding a cell can run code that scrolls, refills or destroys this view, so both
    // loops ask again before each step.
    const auto goesOn = [this] { return !m_rebuild && Alive() && content; };

    const Box view = ViewInContent();
    // Cells are parked first so that the second loop can reuse them. After Park the place stays
    // the same, because the next cell has moved into it.
    for (size_t place = 0; place < _cells.size() && goesOn();)
        if (_cells[place].cell && layout.Overlaps(_cells[place].index, view))
            ++place;
        else
            Park(place);
    for (auto [index, end] = layout.IndicesNear(view); index < end && goesOn(); ++index)
        if (layout.Overlaps(index, view) && std::ranges::find(_cells, index, &Shown::index) == _cells.end())
            ShowCell(index, isRebuild);
}

// The cell changes lists before it is switched off, so code that reacts to the switch sees it as
// parked.
void ScrollPageView::Park(size_t place) {
    const Ref<ScrollPageViewCell> cell = _cells[place].cell;
    _cells.erase(_cells.begin() + place);
    if (!cell) return;
    _cellCaches.push_back(cell);
    cell->Owner().SetActive(false);
}

void ScrollPageView::ShowCell(int index, bool isRebuild) {
    // Parked cells may have been destroyed from outside, which leaves empty references.
    std::erase(_cellCaches, nullptr);
    if (_cellCaches.empty())
        _cellCaches.emplace_back(
            SceneObject::Clone(Settings()._cellSource->Owner(), content).GetComponent<ScrollPageViewCell>());
    const Ref<ScrollPageViewCell> cell = _cellCaches.front();
    _cellCaches.pop_front();
    // Listed before any callback can run, so a pass that is cut short still knows this cell.
    _cells.push_back({index, cell});
    if (RectTransform* rect = cell->GetRectTransform()) {
        rect->SetLocalScale(Vector3(1));
        rect->SetAnchoredPosition3D({layout.PositionOf(index), 0});
    }
    if (isRebuild) return;
    // Set before activation, so code that runs on enabling can already read the index.
    cell->_index = index;
    cell->Owner().SetActive(true);
    // Activation may have destroyed the cell.
    if (cell) OnRefresh.Raise(index, *cell);
}

ScrollPageViewCell* ScrollPageView::GetShowCell(int index) const {
    for (const Shown& shown : _cells)
        if (shown.cell && shown.cell->_index == index) return shown.cell;
    return nullptr;
}

void ScrollPageView::RefreshAll() {
    // Counts places instead of using iterators, since a listener may change the list during the
    // loop.
    for (size_t place = 0; place < _cells.size(); ++place)
        if (ScrollPageViewCell* cell = _cells[place].cell) OnRefresh.Raise(cell->_index, *cell);
}

void ScrollPageView::SetContentPosition(Vector2 anchored) {
    ScrollView::SetContentPosition(anchored);
    // Going back to the start often comes before new data, so there the cells wait for the next frame.
    if (glm::length(anchored) > 0.001f)
        SetCellDisplay(false);
    else
        m_rebuild = true;
}

void ScrollPageView::ScrollToIndex(int index, float seconds) {
    const RectTransform* target = Settings()._scrollTargetPos;
    if (!target || !content || layout.cellCount == 0) return;
    // The content position that brings the cell to the target: with the target at y 0 and the cell
    // at -300, the content goes to 300.
    const Vector2 offset = target->AnchoredPosition() - layout.PositionOf(std::clamp(index, 0, layout.cellCount - 1));
    Vector2 to = content->AnchoredPosition();
    to[ScrollAxis()] = offset[ScrollAxis()];
    StopMovement();
    glide.reset();
    if (seconds > 0)
        glide = {content->AnchoredPosition(), to, seconds};
    else
        SetContentPosition(to);
}

void ScrollPageView::ScrollToPage(int page, float seconds) {
    if (!Settings()._scrollTargetPos) return;
    // With a page count of 0 this gives -1, where std::clamp would have its bounds crossed.
    page = std::min(std::max(page, 0), PageCount() - 1);
    ScrollToIndex(page * layout.CellsPerPage(), seconds);
    // The new page is stored before listeners hear of it, and a call for the same page raises
    // nothing.
    if (const int before = std::exchange(_preNearestPageIndex, page); before != page)
        OnPageIndexChanged.Raise(page, before);
}

void ScrollPageView::TurnTo(int page) {
    ScrollToPage(page, Settings()._posTweenDuration);
}

void ScrollPageView::Tick(const Frame& frame) {
    // A pending rebuild takes the whole frame, and a glide continues on the next one.
    if (m_rebuild) return SetCellDisplay(false);
    if (!glide || !content) return;
    // Time is added after the move, so a glide of 0.5 seconds at 0.25 a frame has shares 0, 0.5
    // and 1 and ends exactly on its target.
    const float share = std::min(glide->elapsed / glide->seconds, 1.0f);
    Vector2 position = content->AnchoredPosition();
    position[ScrollAxis()] = glm::mix(glide->from, glide->to, share)[ScrollAxis()];
    content->SetAnchoredPosition(position);
    glide->elapsed += frame.delta;
    // Ended before the cells are shown, so that a glide started by a listener is not wiped out.
    if (share == 1) glide.reset();
    SetCellDisplay(false);
}

/// The one with the most cells in view, and of two such the earlier.
int ScrollPageView::NearestPage() const {
    std::map<int, int> counts;
    for (const Shown& shown : _cells) ++counts[shown.index / layout.CellsPerPage()];
    // The map is sorted by page and max_element returns the first of equals, so counts of 2 for
    // pages 1 and 2 give page 1.
    const auto best = std::ranges::max_element(counts, {}, &std::pair<const int, int>::second);
    return best == counts.end() ? 0 : best->first;
}

void ScrollPageView::OnBeginDrag(PointerData& data) {
    ScrollView::OnBeginDrag(data);
    // The base class decides whether the drag counts; one it turns down leaves the glide running.
    if (Dragging()) glide.reset();
}

void ScrollPageView::OnEndDrag(PointerData& data) {
    ScrollView::OnEndDrag(data);
    if (!Settings()._pageMode || data.button != PointerButton::Left) return;
    StopMovement();
    // Upwards and to the left lie the next pages.
    const float onwards = vertical ? data.position.y - data.pressPosition.y : data.pressPosition.x - data.position.x;
    int page = NearestPage();
    // If another page is already nearest, that one wins. Otherwise, with a deltaDistance of 50,
    // dragging up by 60 on page 2 leads to page 3. ScrollToPage holds the result within range.
    if (page == _preNearestPageIndex && std::abs(onwards) > float(Settings().deltaDistance))
        page += onwards > 0 ? 1 : -1;
    TurnTo(page);
}

void ScrollPageView::OnScroll(PointerData& data) {
    if (!Settings()._pageMode) {
        ScrollView::OnScroll(data);
        // In page mode the wheel steps instead of scrolling, and is ignored during a glide, so one
        // spin does not skip through many steps.
        SetCellDisplay(false);
    } else if (!glide) {
        data.scrollDelta.y < 0 ? GoNextCell() : GoPreCell();
    }
}

}  // namespace tamrel
