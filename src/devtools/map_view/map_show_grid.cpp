/*
 * Builds the cells of a map from its bytes, row by row and centred on the origin, and answers
 * which cells lie at a place, around a cell, in a rectangle or in a polygon. The lookups go
 * through `GetItem`, which returns null outside the grid, so they need no border checks of their
 * own. Cells are shared pointers, so results refer to the grid's own cells.
 */
#include "devtools/map_view/map_show_grid.h"

#include <algorithm>

#include "base/error.h"
#include "world/grid/height_data.h"

namespace tamrel {
namespace {

constexpr int kMostCellsEachWay = 65536;

/// Keeps rounding from opening cracks between the cells.
constexpr float kBorderTolerance = 1e-4f;

int CountCells(int pixels, int cellSide) {
    // Negative sizes count as 0 and a partial cell is dropped: 120 pixels with a side of 50 make 2
    // cells.
    const int cells = std::max(pixels, 0) / cellSide;
    if (cells > kMostCellsEachWay) throw Error("a map has at most {} cells each way, not {}", kMostCellsEachWay, cells);
    return cells;
}

Bytes OpenCells(int widthPixels, int heightPixels) {
    // Widened before multiplying, as 65536 x 65536 cells overflow an int.
    return Bytes(static_cast<size_t>(CountCells(widthPixels, kCellWidth)) * CountCells(heightPixels, kCellHeight),
                 '\0');
}

bool Encloses(std::span<const Vector3> polygon, Vector3 point) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Counts the edges that a ray towards larger x crosses. The first test is true only when
        // the ends lie on different sides in z, so the division never meets b.z == a.z. In the
        // square from (0, 0) to (4, 4), a ray from (2, 2) crosses only the side at x = 4: one
        // crossing, inside.
        if ((point.z > b.z) != (point.z > a.z) && point.x < (point.z - a.z) * (b.x - a.x) / (b.z - a.z) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

MapShowGrid::MapShowGrid(int widthPixels, int heightPixels)
    : MapShowGrid(widthPixels, heightPixels, OpenCells(widthPixels, heightPixels), {}) {}

MapShowGrid::MapShowGrid(int widthPixels, int heightPixels, ByteView mapBytes, ByteView heightBytes,
                         std::span<const Vector2>)
    : width(CountCells(widthPixels, title_width)),
      height(CountCells(heightPixels, title_height)),
      offsetX(width * 0.5f),
      offsetY(height * 0.5f) {
    // The width divides the index below; a grid without columns stays empty.
    if (width == 0) return;
    HeightData heights;
    heights.Set(heightBytes);
    items.reserve(mapBytes.size());
    for (int i = 0; i < std::ssize(mapBytes); ++i) {
        // With width 4, index 6 is column 2, row 1, and its centre lies 2 + 0.5 - 2 = 0.5 cells
        // right of the origin.
        const int x = i % width, y = i / width;
        const Vector3 center((x + 0.5f - offsetX) * title_width * scale_ratio, heights.GetHeight(i),
                             (offsetY - y - 0.5f) * title_height * scale_ratio);
        items.push_back(std::make_shared<MapGridItem>(i, static_cast<uint8_t>(mapBytes[i]), x, y, center));
    }
}

Cell MapShowGrid::GetItem(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) return nullptr;
    const size_t index = x + static_cast<size_t>(y) * width;
    // The byte count need not match width times height, so a place within the bounds may still
    // have no cell.
    return index < items.size() ? items[index] : nullptr;
}

std::optional<MapShowGrid::Items> MapShowGrid::Around(int index, int reach) const {
    const Cell center = GetItem(index);
    if (!center) return std::nullopt;
    Items found;
    for (int y = center->y - reach; y <= center->y + reach; ++y)
        for (int x = center->x - reach; x <= center->x + reach; ++x)
            if (Cell cell = GetItem(x, y)) found.push_back(std::move(cell));
    return found;
}

MapShowGrid::Items MapShowGrid::GetPolygonItems(std::span<const Vector3> points) const {
    // With no points the box stays inverted and no cell passes. Otherwise it spares distant cells
    // the walk along the edges.
    Vector3 low(INFINITY), high(-INFINITY);
    for (const Vector3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Items found;
    for (const Cell& cell : items) {
        const Vector3 at = cell->Position;
        if (at.x >= low.x && at.x <= high.x && at.z >= low.z && at.z <= high.z && Encloses(points, at))
            found.push_back(cell);
    }
    return found;
}

MapShowGrid::Items MapShowGrid::GetItems(int first, int second) const {
    const Cell a = GetItem(first), b = GetItem(second);
    Items found;
    if (!a || !b) return found;
    for (int x = std::min(a->x, b->x); x <= std::max(a->x, b->x); ++x)
        for (int y = std::min(a->y, b->y); y <= std::max(a->y, b->y); ++y)
            if (Cell cell = GetItem(x, y)) found.push_back(std::move(cell));
    return found;
}

glm::ivec2 MapShowGrid::PlaceOf(Vector3 position) const {
    // Rounds down, not towards zero: half a cell left of the grid is -0.5, which must become -1
    // and not column 0.
    return {std::clamp(Truncate(std::floor(position.x / kCellX + offsetX)), -1, width),
            std::clamp(Truncate(std::floor(offsetY - position.z / kCellZ)), -1, height)};
}

int MapShowGrid::GetGridIndex(Vector3 position) const {
    const glm::ivec2 place = PlaceOf(position);
    // Looks one cell each way, since rounding can put a border point on either side. Going up from
    // the lowest row and column gives the lower index: on the border of columns 2 and 3, `PlaceOf`
    // says 3 but column 2 is tried first.
    for (int y = place.y - 1; y <= place.y + 1; ++y) {
        for (int x = place.x - 1; x <= place.x + 1; ++x) {
            const Cell cell = GetItem(x, y);
            if (!cell) continue;
            const Vector3 away = glm::abs(position - cell->Position) - kBorderTolerance;
            if (away.x <= kCellX / 2 && away.z <= kCellZ / 2) return cell->mapId;
        }
    }
    return -1;
}

}  // namespace tamrel
