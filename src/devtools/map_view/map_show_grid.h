#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "formats/walkability.h"
#include "world/grid/map_grid_item.h"

namespace tamrel {

/// The cells of one map, centred on the origin, and the ways to select them. Row 0 has the largest z.
class MapShowGrid {
public:
    using Items = std::vector<Cell>;

    static constexpr int title_width = kCellWidth, title_height = kCellHeight;
    static constexpr float scale_ratio = 0.02f;
    static constexpr float kCellX = title_width * scale_ratio, kCellZ = title_height * scale_ratio;

    /// Every cell is open and level.
    MapShowGrid(int widthPixels, int heightPixels);

    /// One cell for each byte of the unpacked walkability file, however many that is.
    MapShowGrid(int widthPixels, int heightPixels, ByteView mapBytes, ByteView heightBytes,
                std::span<const Vector2> npcPos = {});

    const int width, height;
    const float offsetX, offsetY;

    int Length() const { return static_cast<int>(items.size()); }

    Cell GetItem(int index) const { return index >= 0 && index < Length() ? items[index] : nullptr; }
    Cell GetItem(int x, int y) const;
    Cell GetLeftUpItem() const { return GetItem(0, 0); }
    Cell GetRightUpItem() const { return GetItem(width - 1, 0); }
    Cell GetLeftDownItem() const { return GetItem(0, height - 1); }
    Cell GetRightDownItem() const { return GetItem(width - 1, height - 1); }

    // The square around a cell, row by row; no list at all when there is no such cell.
    std::optional<Items> Get9Items(int index) const { return Around(index, 1); }
    std::optional<Items> Get49Items(int index) const { return Around(index, 3); }
    std::optional<Items> Get40401Items(int index) const { return Around(index, 100); }

    /// The cells whose centres are inside by the even-odd rule, in index order.
    Items GetPolygonItems(std::span<const Vector3> points) const;
    Items GetPolygonItems(std::span<const Vector3> points, Vector3 /*origin*/, float /*distance*/) const {
        return GetPolygonItems(points);
    }

    /// The rectangle between two cells, column by column. Empty when either is missing.
    Items GetItems(int first, int second) const;

    /// A point on a border belongs to the cell with the lower index. -1 and null stand for none.
    int GetGridIndex(Vector3 position) const;
    Cell GetHitGrid(Vector3 position) const { return GetItem(GetGridIndex(position)); }

    /// The column and row that a position lies in, up to one step outside the grid.
    glm::ivec2 PlaceOf(Vector3 position) const;

    /// The top left corner of a column and row, on the ground.
    Vector3 CornerOf(int x, int y) const { return {(x - offsetX) * kCellX, 0, (offsetY - y) * kCellZ}; }

private:
    std::optional<Items> Around(int index, int reach) const;

    Items items;
};

}  // namespace tamrel
