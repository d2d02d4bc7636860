/*
 * Builds lanes of cells from a template and places them for both directions of flow: a lane is a
 * row when the grid flows vertically and a column otherwise. Prepare checks the template and
 * counts before a layout uses them. Showing lanes and refreshing their cells are separate steps,
 * which the vertical grid here runs one after the other.
 */
#include "widgets/lists/loop_grid.h"

namespace tamrel {
namespace {

void HangFromTopLeft(RectTransform& rect, Vector2 position) {
    // Anchors and pivot come first because the position is measured from them; x then grows to the
    // right, and y is negative going down.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition3D({position, 0});
}

}  // namespace

void LoopGrid::Prepare(int leastRow) {
    Connect();
    Require(cellTemplate && RectTransform::Of(*cellTemplate), "the child \"templet_cell\"");
    RequireCount(row, "row count", leastRow);
    RequireCount(column, "column count");
}

bool LoopGrid::MakeLane(Operation& operation) {
    const bool isRow = FlowAxis() == kVertical;
    // The step from one cell to the next within a lane. For cells of 100 by 50 with spacing 10 by
    // 5, a row of 3 steps by (110, 0) and is 320 by 50. A column of 2 steps by (0, -55), which abs
    // turns into a height of 105.
    const Vector2 step = (cellSize + spacing) * (isRow ? Vector2(1, 0) : Vector2(0, -1));
    const int length = isRow ? column : row;
    SceneObject& object = SceneObject::New("item", &*content);
    object.SetLayer(content->Owner().Layer());
    RectTransform& rect = object.AddComponent<RectTransform>();
    HangFromTopLeft(rect, {});
    rect.SetSizeDelta(cellSize + glm::abs(step) * float(length - 1));

    const std::shared_ptr<CellGroup> group = NewGroup(object);
    for (int index = 0; index < length; ++index) {
        const auto cell = std::make_shared<LoopScrollItem>(SceneObject::Clone(*cellTemplate, &rect));
        if (!SetShown(operation, *cell, true)) return false;
        if (cell->rect) HangFromTopLeft(*cell->rect, step * float(index));
        group->items.push_back(cell);
    }
    group->ItemInitHandle = ItemInitHandle;
    group->ItemEnableHandle = ItemEnableHandle;
    group->ItemReflashHandle = ItemReflashHandle;
    group->ItemDisableHandle = ItemDisableHandle;
    // Added once its cells are complete, so an operation ended above leaves no partial lane in the
    // list. OnGroupMade comes after, because an override may number the group by lanes.size(),
    // counting from 1.
    lanes.push_back(group);
    OnGroupMade(*group);
    return Introduce(operation, group->ItemInitHandle, group->items);
}

void LoopGrid::Assign(Lane& lane, int line) {
    // Lines count from 0, data indices from 1.
    GroupOf(lane).SetDataIndex(line + 1, stride);
    const Vector2 across = FlowAxis() == kVertical ? Vector2(padding.left, 0) : Vector2(0, -padding.top);
    if (lane.rect) lane.rect->SetAnchoredPosition(Along(StartOf(line)) + across);
}

bool LoopGrid::ShowLines(Operation& operation, int count) {
    return LayOut(operation, count, [](Lane&, int) { return true; });
}

void LoopGrid::Reflash() {
    Operate([this](Operation& operation) { return RefreshShown(operation); });
}

bool LoopGrid::RefreshShown(Operation& operation) {
    return ForEach({lanes.begin(), lanes.begin() + std::ssize(ring)},
                   [&](Lane& lane) { return Refresh(operation, lane); });
}

void VerticalGrid::ResetScroll(int count) {
    Prepare(0);
    dataCount = std::max(count, 0);
    // 10 items in 4 columns make 3 lines. With 2 visible rows, 3 lanes are shown, the extra one
    // covering a view that stands between two rows.
    SetLines(DivideUp(dataCount, column));
    content->SetSizeDelta(SizeFor({column, lineCount}));
    JumpTo(0);
    Operate([&](Operation& operation) {
        return ShowLines(operation, std::min(row + 1, lineCount)) && RefreshShown(operation);
    });
}

void VerticalGrid::OnScrolled(Vector2 position) {
    if (!content || !viewPort || !scrollRect) return;
    // Content that is free to move, and has gone a whole view beyond the top, is fetched back.
    const float height = content->Size().y, view = viewPort->Size().y;
    if (height - content->AnchoredPosition().y > -view) return LoopGrid::OnScrolled(position);
    // With a height of 300 and a view of 200, content at 500 or beyond is set to -200 / 300. An
    // empty content has no height to divide by and is left alone.
    if (height > 0) scrollRect->SetNormalizedAlong(kVertical, -view / height);
}

void VerticalGridLoopScroll2::SetContentPos(int firstRow) {
    Prepare(0);
    const int lastFirstLine = lineCount - static_cast<int>(ring.size());
    const int line = std::clamp(firstRow, 1, lastFirstLine + 1) - 1;
    // With the last rows in place it is the spare one at the top that is out of view.
    JumpTo(lineCount <= row ? 0 : float(StartOf(line == lastFirstLine ? line + 1 : line)));
    // Scrolling may have rotated the ring, so it is put back in the order of lanes before Relay
    // hands out lines from the first.
    ring.assign(lanes.begin(), lanes.begin() + std::ssize(ring));
    Relay(line);
    Reflash();
}

void VerticalGridLoopScroll2::OnBeginDrag(PointerData&) {
    if (BeginDragHandle) BeginDragHandle();
}

void VerticalGridLoopScroll2::OnEndDrag(PointerData&) {
    if (EndDragHandle) EndDragHandle();
}

}  // namespace tamrel
