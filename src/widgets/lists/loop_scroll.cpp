/*
 * Lays out lists with one cell to a line, in two ways. `LoopScroll` clones as many cells as it has
 * to show and hides the spare ones, while `RingList` takes the children it finds under the content
 * and only reorders and renumbers them. Both go through `Prepare`, then `SetDataCount` for the
 * content's size and start, and then give out lines and call the refresh handler. Lines count from
 * 0 inside; `firstIndex` turns them into data indices.
 */
#include "widgets/lists/loop_scroll.h"

#include <climits>

#include "widgets/lists/cell_ring.h"

namespace tamrel {
namespace {

// What the upward list leaves free under its first row and over its last.
constexpr float kFloorRoom = 127, kCeilingRoom = 141;

constexpr int kRowsShownFromStart = 4;

/// Where a cell that has moved to the bottom goes among its siblings.
constexpr int kLowestSiblingIndex = 2;

}  // namespace

void CellList::SetPadding(Vector2 horizontal, Vector2 vertical) {
    padding = {horizontal.x, horizontal.y, vertical.x, vertical.y};
}

void CellList::Prepare() {
    Connect();
    RectTransform* model = cellTemplate ? RectTransform::Of(*cellTemplate) : nullptr;
    Require(model, "the child \"Viewport/template\"");
    // The checks above throw before this is set, so a failed attempt can be repeated once the
    // parts are there.
    if (std::exchange(prepared, true)) return;
    cellSize = model->SizeDelta();
    model->SetPivot(Origin());
    model->SetAnchors(Origin(), Origin());
    OnPrepared();
}

void CellList::SetDataCount(int count, float roomBefore, float roomBehind) {
    dataCount = std::max(count, 0);
    SetLines(dataCount, roomBefore);
    glm::ivec2 cells(1);
    cells[FlowAxis()] = dataCount;
    // `Along` is negative for a downward list, hence the `abs`. Rooms of 127 and 141 add 268 to
    // the length.
    content->SetSizeDelta(SizeFor(cells) + glm::abs(Along(roomBefore + roomBehind)));
    JumpTo(0);
}

void CellList::Assign(Lane& lane, int line) {
    CellOf(lane).dataIndex = firstIndex + line;
    if (lane.rect) lane.rect->SetAnchoredPosition(Along(StartOf(line)));
}

bool CellList::TellOf(Operation& operation, const CellHandler& handler, Lane& lane) {
    return Tell(operation, handler, std::array{Share(CellOf(lane))});
}

void LoopScroll::ReSetScroll(int viewCount, int count) {
    Prepare();
    Require(bool(ItemInitHandle), "an ItemInitHandle");
    Require(bool(ItemReflashHandle), "an ItemReflashHandle");
    // With a `viewCount` of 5, 20 items show 6 cells and 4 items show 4; a negative count shows
    // none.
    const int64_t shown = std::clamp<int64_t>(count > viewCount ? int64_t(viewCount) + 1 : count, 0, INT_MAX);
    RequireCount(static_cast<int>(shown), "number of cells to show (viewCount + 1)", 0);
    SetDataCount(count);
    Operate([&](Operation& operation) {
        return LayOut(operation, static_cast<int>(shown), [&](Lane& lane, int line) {
            CellOf(lane).sort = line;
            return Refresh(operation, lane);
        });
    });
}

bool LoopScroll::MakeLane(Operation& operation) {
    const auto cell = std::make_shared<LoopScrollItem>(SceneObject::Clone(*cellTemplate, &*content));
    // Kept before the handler hears of it, so that a layout started by the handler reuses this
    // cell instead of cloning another.
    lanes.push_back(cell);
    // `ItemInitHandle` thus sees the third cell with `sort` 3 and `dataIndex` still 0;
    // `ReSetScroll` then sets its `sort` to 2.
    cell->sort = static_cast<int>(lanes.size());
    if (cell->rect) cell->rect->SetSizeDelta(cellSize);
    return TellOf(operation, ItemInitHandle, *cell);
}

void RingList::OnPrepared() {
    for (SceneObject* child : content->Owner().Children()) {
        if (!IsCell(*child)) continue;
        ring.push_back(std::make_shared<LoopScrollItem>(*child));
        CellOf(*ring.back()).sort = static_cast<int>(ring.size());
    }
}

void RingList::Init() {
    Prepare();
    std::vector<std::shared_ptr<LoopScrollItem>> cells;
    for (const std::shared_ptr<Lane>& lane : ring) cells.push_back(Share(CellOf(*lane)));
    Operate([&](Operation& operation) { return Introduce(operation, ItemInitHandle, cells); });
}

void RingList::SetDataCountOnly(int count) {
    dataCount = count;
    lineCount = std::max(count, 0);
}

void RingList::Reset(int count, float roomBefore, float roomBehind) {
    Prepare();
    Require(bool(ItemReflashHandle), "an ItemReflashHandle");
    SetDataCount(count, roomBefore, roomBehind);
    // Every cell has its place before the first is shown or refreshed. With 3 items and 5 cells,
    // the handler also gets data indices 4 and 5.
    Relay(0);
    int place = 0;
    Operate([&](Operation& operation) {
        return ForEach(ring, [&](Lane& lane) {
            CellOf(lane).sort = place++;
            if (!SetShown(operation, lane, true)) return false;
            OnReset(lane);
            return Refresh(operation, lane);
        });
    });
}

const std::shared_ptr<CellRing>& RingList::ItemLink() {
    if (!itemLink) itemLink = std::make_shared<CellRing>(*this);
    return itemLink;
}

void RingList::SetItemLink(const std::shared_ptr<CellRing>& cells) {
    Require(bool(cells), "a LoopLink for its itemLink");
    if (cells == itemLink) return;
    ring = cells->Cells();
    OnRingEdited();
}

void RingList::OnRingEdited() {
    std::vector<std::pair<std::shared_ptr<Lane>, int>> before;
    // Noted before `Relay` overwrites them. If cells 4, 5, 6 are reordered to 5, 4, 6, they are
    // renumbered 4, 5, 6 and only the first two are refreshed.
    for (const std::shared_ptr<Lane>& lane : ring) before.emplace_back(lane, CellOf(*lane).dataIndex);
    Relay(first);
    Operate([&](Operation& operation) {
        for (const auto& [lane, dataIndex] : before)
            if (CellOf(*lane).dataIndex != dataIndex && !Refresh(operation, *lane)) return false;
        return true;
    });
}

/// What a template gave for what waking measures is dropped.
void VerticalLoopScrollNew2::OnPrepared() {
    RingList::OnPrepared();
    itemCount = static_cast<int>(ring.size());
    leadBorder = trailBorder = 0;
}

void VerticalLoopScrollNew2::ReSetScroll(int count) {
    Reset(count, kFloorRoom, kCeilingRoom);
}

void VerticalLoopScrollNew2::OnReset(Lane& lane) {
    if (lane.sceneObject) lane.sceneObject->GetTransform().SetSiblingIndex(0);
}

void VerticalLoopScrollNew2::OnScrolled(Vector2 position) {
    // Judged before the base call, which overwrites `lastPos` and may change `first`.
    const bool descending = position.y < lastPos && first > 0;
    RingList::OnScrolled(position);
    if (descending && content) pos = content->AnchoredPosition().y + float(StartOf(MaxIndex() - 1));
}

void VerticalLoopScrollNew2::OnRecycled(Lane& lane, bool forward) {
    if (!lane.sceneObject) return;
    // This comes after the refresh, so `ItemReflashHandle` still sees the object under its former
    // name.
    lane.sceneObject->name = fmt::format("template{}", CellOf(lane).dataIndex);
    lane.sceneObject->GetTransform().SetSiblingIndex(forward ? INT_MAX : kLowestSiblingIndex);
}

void VerticalLoopScrollNew2::SetContentPos(int index) {
    if (index < 1 || index > dataCount) return;
    Prepare();
    const bool atStart = index <= kRowsShownFromStart;
    const float furthest = std::max(content->Size().y - viewPort->Size().y, 0.0f);
    JumpTo(atStart ? 0 : std::min(float(StartOf(index - 1)), furthest));
    if (atStart && first == 0) return;
    // With 20 rows and 8 cells, row 18 gives the smaller of 17 and 12, so the cells show rows 13
    // to 20.
    Relay(atStart ? 0 : std::max(std::min(index - 1, dataCount - static_cast<int>(ring.size())), 0));
    Operate([&](Operation& operation) {
        return ForEach(ring, [&](Lane& lane) {
            if (!Refresh(operation, lane)) return false;
            OnRecycled(lane, true);
            return true;
        });
    });
}

// Sets only `first`; no cell is moved or renumbered here. With 20 rows and 8 cells the range is 1
// to 13, so 20 is taken as 13.
void VerticalLoopScrollNew2::SetMinIndex(int to) {
    first = std::clamp(to, 1, std::max(lineCount - static_cast<int>(ring.size()), 0) + 1) - 1;
}

// With 8 cells, a maximum of 10 gives a minimum of 3, and one of 5 gives -2, which `SetMinIndex`
// raises to 1.
void VerticalLoopScrollNew2::SetMaxIndex(int to) {
    // A row past the last one is the last one, which also keeps the sum below within range.
    SetMinIndex(std::clamp(to, 0, std::max(lineCount, 0)) - static_cast<int>(ring.size()) + 1);
}

}  // namespace tamrel
