/*
 * Reads a walkability file and an optional height file into a grid, paints one texture pixel for
 * each cell and draws that texture over the ground. `Tick` finds the cell under the pointer and
 * passes input on to either the rectangle and polygon selection or the monster brush. The grid,
 * the hovered cell, the polygon and the markers live in the `MapShow` on the same object, which
 * outlines them. `selection` lists the chosen cells while `selected` holds a flag for each cell,
 * and `Paint` keeps the flags and the texture in step.
 */
#include "devtools/map_view/map_grid_view.h"

#include <imgui.h>

#include "base/compression.h"
#include "base/file.h"
#include "devtools/editor/scene_view.h"
#include "devtools/overlays/immediate_gui.h"
#include "engine/host/device.h"
#include "engine/object/bind.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "world/ground_quad.h"

namespace tamrel {
namespace {

constexpr size_t kHeightRecordSize = 6;
constexpr float kLeastPixelsForLines = 10;

Bytes ReadPacked(const std::string& path) {
    const Bytes packed = ReadFile(path);
    return Within(path, [&] { return Decompress(packed); });
}

Color32 ColorOf(const MapGridItem& cell, bool isSelected) {
    // Blocked wins over safe, so a cell that is both shows red.
    Color color = !cell.IsWalkable() ? Color{0.7f, 0.2f, 0.2f}
                  : cell.isSafe      ? Color{0.2f, 0.6f, 0.3f}
                                     : Color{0.4f, 0.4f, 0.4f};
    if (cell.Position.y != 0) color.b += 0.5f;
    // Mixes in 40% white: a level, open grey of 0.4 becomes 0.4 * 0.6 + 0.4 = 0.64.
    return ToColor32(isSelected ? color * 0.6f + Color() * 0.4f : color);
}

}  // namespace

void MapGridView::Awake() {
    show = Owner().GetOrAddComponent<MapShow>();
    quad = Create<Mesh>();
    Service<ImmediateGui>().drawing.Add(Bind(this, &MapGridView::DrawGui));
}

void MapGridView::Open() {
    // Reading comes first because it throws on bad input, when the old grid, marks and texture are
    // still untouched.
    const std::shared_ptr<const MapShowGrid> grid = ReadGrid();
    show->gridAll = grid;
    ClearMarks(grid->Length());
    ShowCells(*grid);
}

std::shared_ptr<const MapShowGrid> MapGridView::ReadGrid() const {
    if (widthPixels < kCellWidth) throw Error("a map is at least {} pixels wide, not {}", kCellWidth, widthPixels);
    const Bytes cells = ReadPacked(walkabilityFile);
    const Bytes heights = heightFile.empty() ? Bytes() : ReadPacked(heightFile);
    const int64_t columns = widthPixels / kCellWidth;
    // Without a given height the rows are rounded up, so an incomplete last row fails the check
    // below: 95 cells in 10 columns give 10 rows, and 95 is not 100.
    const int64_t rows = heightPixels > 0 ? heightPixels / kCellHeight : (std::ssize(cells) + columns - 1) / columns;
    if (cells.empty() || std::ssize(cells) != columns * rows)
        throw Error("{}: has {} cells, not {} x {}", walkabilityFile, cells.size(), columns, rows);
    if (heights.size() % kHeightRecordSize != 0) throw Error("{}: ends within a record", heightFile);
    Within(walkabilityFile, [&] { RequirePictureSize(columns, rows); });
    return std::make_shared<MapShowGrid>(widthPixels, rows * kCellHeight, cells, heights);
}

void MapGridView::ClearMarks(int cellCount) {
    for (const Ref<MapShowMonsterGrid>& marker : show->monsterItemList)
        if (marker) Destroy(&marker->Owner());
    // Filled on the first marker: each frame looks at every entry, which a map of a million cells would feel.
    show->monsterItemList.clear();
    show->linePointList.clear();
    show->pointToGrid = anchor = nullptr;
    selection.clear();
    // Sized before `ShowCells`, whose calls to `Paint` index it by cell.
    selected.assign(cellCount, false);
}

void MapGridView::ShowCells(const MapShowGrid& grid) {
    colors = Create<Texture>(grid.width, grid.height);
    colors->filter = Filter::Point;
    for (int i = 0; i < grid.Length(); ++i) Paint(*grid.GetItem(i), false);
    // The grid is centred on the origin, so its top right corner holds half the extent both ways,
    // and the negated corner is the one opposite.
    const Vector3 corner = grid.CornerOf(grid.width, 0);
    const Rect area = Rect::Between({-corner.x, -corner.z}, {corner.x, corner.z});
    SetGroundQuad(*quad, area);
    Service<SceneView>().Show(area);
}

void MapGridView::Paint(const MapGridItem& cell, bool isSelected) {
    selected[cell.mapId] = isSelected;
    // Grid rows count down from the largest z and texture rows the other way: with 5 rows, row 0
    // is written to texture row 4.
    colors->SetPixel(cell.x, colors->Height() - 1 - cell.y, ColorOf(cell, isSelected));
}

void MapGridView::Select(MapShowGrid::Items cells) {
    // The old cells are reset before the new ones are painted, so a cell in both selections ends
    // up marked.
    for (const Cell& cell : selection) Paint(*cell, false);
    selection = std::move(cells);
    for (const Cell& cell : selection) Paint(*cell, true);
}

void MapGridView::Tick(const Frame&) {
    // The texture exists only once a map has been opened, and by then `gridAll` is set too, so the
    // code below can dereference it.
    if (!colors) return;
    PropertyBlock properties;
    properties.SetTexture("_MainTex", colors);
    Service<Graphics>().DrawMesh(*quad, {}, Material::Default("Tamrel/UI"), 0, &properties);

    const std::optional<Vector3> point = Service<SceneView>().Pointer();
    show->pointToGrid = point ? show->gridAll->GetHitGrid(*point) : nullptr;
    if (point) FollowPointer(*point);
    // Dropped after `FollowPointer`, so the frame of the release still extends the rectangle. It
    // is also dropped when the button is let go over a panel.
    if (!Service<Device>().input.IsMouseHeld(0)) anchor = nullptr;
}

void MapGridView::FollowPointer(Vector3 point) {
    const Input& input = Service<Device>().input;
    const MapShowGrid& grid = *show->gridAll;
    std::vector<Vector3>& polygon = show->linePointList;
    if (show->brushType == kMonsterBrush) {
        if (input.WasMousePressed(0) && show->pointToGrid) ToggleMonster(*show->pointToGrid);
        return;
    }
    if (input.WasMousePressed(0) && input.IsHeld(Key::Shift)) {
        polygon.push_back(point);
        // The polygon is selected anew with each corner. One or two corners enclose nothing, so
        // cells appear from the third on.
        Select(grid.GetPolygonItems(polygon));
    } else if (input.WasMousePressed(0)) {
        polygon.clear();
        // A press off the grid leaves the anchor null, and the drag then selects nothing.
        anchor = show->pointToGrid;
        Select({});
    }
    // Rebuilding the rectangle repaints all its cells, so frames without input events skip it.
    if (anchor && show->pointToGrid && !input.Events().empty())
        Select(grid.GetItems(anchor->mapId, show->pointToGrid->mapId));
}

void MapGridView::ToggleMonster(const MapGridItem& cell) {
    if (show->monsterItemList.empty()) show->monsterItemList.resize(selected.size());
    Ref<MapShowMonsterGrid>& marker = show->monsterItemList.at(cell.mapId);
    if (marker) {
        // Destroys the marker's whole object, then empties the slot so that the next click places
        // a new one.
        Destroy(&marker->Owner());
        marker = nullptr;
        return;
    }
    SceneObject& object = SceneObject::New(fmt::format("Monster {}", cell.mapId), &GetTransform());
    object.GetTransform().SetPosition(cell.Position);
    marker = object.AddComponent<MapShowMonsterGrid>();
    marker->Init(cell.mapId, monsterId, monsterModelId, cell.x, cell.y);
}

void MapGridView::DrawGizmos(Gizmos& gizmos) {
    if (!colors) return;
    const SceneView& view = Service<SceneView>();
    const MapShowGrid& grid = *show->gridAll;
    // `MapShow` draws these lists only when both are set, so they are filled before the early
    // return. The hovered cell keeps its outline when the view is too far out for lines; a null
    // entry is skipped there.
    show->printList1.emplace();
    show->printList2 = {show->pointToGrid};
    // A cell 0.5 units deep at 0.1 units a pixel is 5 pixels high, too small for lines.
    if (MapShowGrid::kCellZ / view.UnitsPerPixel() < kLeastPixelsForLines) return;

    const Rect area = view.Area();
    // The view's top left has its smallest x and largest z, because row 0 has the largest z.
    // `PlaceOf` gives -1 beyond that edge, which is raised to 0.
    const glm::ivec2 first = glm::max(grid.PlaceOf({area.x, 0, area.Max().y}), 0);
    const glm::ivec2 end = glm::min(grid.PlaceOf({area.Max().x, 0, area.y}) + 1, {grid.width, grid.height});
    gizmos.color = {0, 0, 0, 70};
    // Runs up to and including `end`, since n columns have n + 1 borders.
    for (int x = first.x; x <= end.x; ++x) gizmos.DrawLine(grid.CornerOf(x, first.y), grid.CornerOf(x, end.y));
    for (int y = first.y; y <= end.y; ++y) gizmos.DrawLine(grid.CornerOf(first.x, y), grid.CornerOf(end.x, y));
    // Only selected cells in view are listed, so a large selection costs no more than the view
    // holds.
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            if (selected[x + y * grid.width]) show->printList1->push_back(grid.GetItem(x, y));
}

std::string MapGridView::Status() const {
    if (!colors) return "No map is open";
    std::string status = fmt::format("{} x {} cells, {} selected", colors->Width(), colors->Height(), selection.size());
    if (const Cell& cell = show->pointToGrid)
        status += fmt::format("; cell {} ({}, {}): {}{}, height {:g}", cell->mapId, cell->x, cell->y,
                              cell->IsWalkable() ? "open" : "blocked", cell->isSafe ? ", safe" : "", cell->Position.y);
    // The marker list stays empty until the first monster is placed, so the index is checked
    // against its size.
    if (const Cell& cell = show->pointToGrid;
        cell && cell->mapId < std::ssize(show->monsterItemList) && show->monsterItemList[cell->mapId]) {
        const MapShowMonsterGrid& marker = *show->monsterItemList[cell->mapId];
        status += fmt::format("; monster {} ({})", marker.id, marker.modelId);
    }
    return status;
}

void MapGridView::DrawGui() {
    // The pivot {0, 1} pins the window's lower left corner to the screen's, whatever size the text
    // gives it. Without inputs the window does not take the pointer from the map beneath.
    ImGui::SetNextWindowPos({0, ImGui::GetIO().DisplaySize.y}, ImGuiCond_Always, {0, 1});
    ImGui::Begin("Map", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs);
    ImGui::TextUnformatted(Status().c_str());
    ImGui::TextDisabled(show->brushType == kMonsterBrush
                            ? "Red: blocked. Green: safe. Bluer: raised. Click: place or lift a monster."
                            : "Red: blocked. Green: safe. Bluer: raised. Drag: rectangle. Shift-click: polygon.");
    ImGui::End();
}

}  // namespace tamrel
