/*
 * Keeps a map's bytes, its route planner and a table of the cells that have become objects. The
 * planner holds whether a place is passable, worked out from the file's byte and the cell's mask,
 * so walkability can be answered without an object. `CreateGrid` ties a new cell to its planner
 * record through `home`, and `Detach` cuts that tie when the cell leaves the table. Until
 * `RestMapGrid` has run, width and height are 0, so `Contains` rejects each place before the
 * planner is touched.
 */
#include "world/grid/map_grid.h"

#include "engine/scene/engine.h"
#include "formats/walkability.h"

namespace tamrel {
namespace {

// Also keeps the keys, which are ints, far from overflowing.
constexpr size_t kMostCells = 1 << 26;
// Cells are an even number of pixels on each side, so these halves are exact.
constexpr int kHalfCellWidth = kCellWidth / 2, kHalfCellHeight = kCellHeight / 2;

struct TheGrid {
    std::shared_ptr<MapGrid> grid = std::make_shared<MapGrid>();
};

}  // namespace

MapGrid& MapGrid::Instance() {
    return *Service<TheGrid>().grid;
}

void MapGrid::RestMapGrid(int widthPixel, int newMapId, ByteView mapBytes) {
    // An incomplete last row is dropped: 1000 bytes at 30 columns make 33 rows.
    const size_t columns = ColumnsOf(widthPixel), rows = mapBytes.size() / columns;
    if (columns > kLongestMapSide || rows > kLongestMapSide || mapBytes.size() > kMostCells)
        throw Error("a map of {} x {} cells is too large", columns, rows);

    // Must come before the new planner is made, since detaching clears records in the old one at
    // places of the old map.
    DropCells();
    map_bytes = mapBytes;
    width = static_cast<int>(columns);
    height = static_cast<int>(rows);
    mapId = newMapId;
    astar.emplace(height, width);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) astar->SetPassable({x, y}, !FileBlocks({x, y}));
}

void MapGrid::DropCells() {
    for (const auto& [key, cell] : std::exchange(item_arrary, {})) Detach(*cell);
}

/// A cell that leaves its grid leaves with a clear record.
void MapGrid::Detach(MapGridItem& cell) {
    // Goes by `home`, because scripts may have changed `x` and `y`. Whether the place is passable
    // is not affected.
    if (astar) astar->Clear(cell.home);
    cell.grid = nullptr;
    cell.search = {};
    cell.previous.reset();
}

bool MapGrid::FileBlocks(GridPoint at) const {
    return map_bytes[KeyOf(at)] & kCellBlocked;
}

bool MapGrid::IsWalkable(GridPoint at) const {
    return Contains(at) && astar->IsPassable(at);
}

/// Makes the cell when it is new, and otherwise puts back whatever scripts have changed, apart from its mask.
const Cell& MapGrid::CreateGrid(GridPoint at) {
    const uint8_t byte = map_bytes[KeyOf(at)];
    Cell& cell = item_arrary[KeyOf(at)];
    if (!cell) {
        cell = std::make_shared<MapGridItem>();
        // Set directly, as the planner already has the file's answer for a new cell.
        cell->type = MapGridItem::SwitchToType(byte);
        cell->grid = this;
        cell->home = at;
    }
    // Written without `SetValue`, which would derive the type anew and so wipe out a mask.
    cell->value = byte;
    cell->isSafe = byte & kCellSafe;
    cell->mapId = mapId;
    cell->x = at.x;
    cell->y = at.y;
    cell->Position =
        Vector3((cell->x + 0.5f - OffsetX()) * kCellWidth, 0, (OffsetZ() - cell->y - 0.5f) * kCellHeight) * kPixelSize;
    return cell;
}

Cell MapGrid::GetItem(GridPoint at) {
    if (!Contains(at)) return nullptr;
    if (!FileBlocks(at)) return CreateGrid(at);
    // `SetMask` can put a cell on a place that the file blocks. The lookup removes it here, and
    // whoever still holds it keeps a detached cell.
    if (const auto masked = item_arrary.extract(KeyOf(at))) Detach(*masked.mapped());
    return nullptr;
}

Cell MapGrid::GetItem(Vector3 world) {
    const Vector3 pixel = world * 50.0f;
    const int64_t right = Truncate(pixel.x - kHalfCellWidth + static_cast<float>(width * kHalfCellWidth));
    // Goes negative down the map, hence the change of sign when it becomes a row.
    const int64_t up = Truncate(pixel.z + kHalfCellHeight - static_cast<float>(height * kHalfCellHeight));
    return GetItem(GridPoint{right / kCellWidth, -up / kCellHeight});
}

Cell MapGrid::GetItem(int key) {
    if (const auto found = item_arrary.find(key); found != item_arrary.end()) return found->second;
    // The range check has to come first: `PointOf` divides by the width, which is 0 without a map,
    // and the planner does not check its index.
    const bool reached = key >= 0 && key < width * height && astar->WasEverReached(PointOf(key));
    return reached ? CreateGrid(PointOf(key)) : nullptr;
}

Cell MapGrid::pixelToTile(int px, int py) {
    return GetItem(GridPoint{px / kCellWidth, py / kCellHeight});
}

Vector2 MapGrid::tileToPixel(int x, int y) {
    return (Vector2(x, y) + 0.5f) * Vector2(kCellWidth, kCellHeight);
}

Vector2 MapGrid::Vector3ToGrid(Vector3 world) const {
    const Vector3 pixel = world / kPixelSize;
    // Taking off 0.49 rather than 0.5 leaves a margin for rounding: the centre of column 3 gives
    // 3.5 - 0.49 = 3.01, and so 3.
    return {Truncate(pixel.x / kCellWidth + OffsetX() - 0.49f), Truncate(OffsetZ() - pixel.z / kCellHeight - 0.49f)};
}

bool MapGrid::SetMask(const MapGridItem* cell, MapGridItem::MaskType mask) {
    // A cell of an earlier, wider map must not mask whichever cell has its key here.
    if (!cell || !Contains(cell->Point())) return false;
    // Uses `CreateGrid` since `GetItem` would refuse a place that the file blocks. The mask goes
    // to the grid's own cell, which need not be the object passed in.
    CreateGrid(cell->Point())->SetType(mask);
    return true;
}

void MapGrid::OnMaskChanged(const MapGridItem& cell) {
    // A mask can close a place, but cannot open one that the file blocks.
    astar->SetPassable(cell.home, cell.IsWalkable() && !FileBlocks(cell.home));
}

Cell MapGrid::GetDirectionNextItem(Direction dir, const Cell& from, int step) {
    const GridPoint offset = StepOf(dir) * step;
    // Only the landing place is looked up, not the cells on the way there.
    return !from || offset == GridPoint() ? from : GetItem(from->Point() + offset);
}

void MapGrid::GetNextXY(Direction dir, const MapGridItem* from, int& x, int& y) const {
    const GridPoint next = from ? from->Point() + StepOf(dir) : GridPoint();
    x = Contains(next) ? static_cast<int>(next.x) : 0;
    y = Contains(next) ? static_cast<int>(next.y) : 0;
}

Cells MapGrid::GetPath(Vector2 start, Vector2 end) {
    const Rect bounds{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const GridPoint from{Truncate(start.x), Truncate(start.y)}, to{Truncate(end.x), Truncate(end.y)};
    Cells route;
    // `Plan` needs both ends inside the grid. A start that the file blocks is refused here, while
    // one closed only by a mask may still be left.
    if (!bounds.Contains(start) || !bounds.Contains(end) || !GetItem(from)) return route;
    for (const GridPoint at : astar->Plan(from, to)) route->push_back(CreateGrid(at));
    return route;
}

}  // namespace tamrel
