#pragma once

#include <unordered_map>

#include "base/bytes.h"
#include "world/grid/a_star.h"
#include "world/grid/map_grid_item.h"

namespace tamrel {

/// World units to a map pixel.
constexpr float kPixelSize = 0.02f;

/// The walkability of the current map. Cell (0, 0) is its top left; the world's origin is its centre, with x to the
/// right and z up the map. A cell becomes an object only when somebody asks for it.
class MapGrid : public Shared {
public:
    ~MapGrid() override { DropCells(); }

    static MapGrid& Instance();

    /// Loads a map from its unpacked walkability file. When that fails, the map before stays.
    void RestMapGrid(int widthPixel, int mapId, ByteView mapBytes);

    int Length() const { return static_cast<int>(map_bytes.size()); }
    int Width() const { return width; }
    int Height() const { return height; }
    float OffsetX() const { return static_cast<float>(width) * 0.5f; }
    float OffsetZ() const { return static_cast<float>(height) * 0.5f; }
    int map_Id() const { return mapId; }

    bool Contains(GridPoint at) const { return at.x >= 0 && at.x < width && at.y >= 0 && at.y < height; }

    /// As `GetItem(at)->IsWalkable()`, without making the cell.
    bool IsWalkable(GridPoint at) const;

    /// Nothing outside the grid, and for a cell that the file blocks. A mask set on a cell survives later lookups.
    Cell GetItem(GridPoint at);
    Cell GetItem(Vector3 world);

    /// Only a cell that has been looked up before, or that a route search has reached.
    Cell GetItem(int key);

    Cell pixelToTile(int px, int py);
    static Vector2 tileToPixel(int x, int y);

    /// Whole numbers, which may lie outside the grid.
    Vector2 Vector3ToGrid(Vector3 world) const;

    /// Gives the cell at the same place a mask, and tells whether there is such a place.
    bool SetMask(const MapGridItem* cell, MapGridItem::MaskType mask);

    /// The cell so many steps away; `from` itself when that is no way at all.
    Cell GetDirectionNextItem(Direction dir, const Cell& from, int step);
    Cell GetNext(Direction dir, const Cell& from) { return GetDirectionNextItem(dir, from, 1); }

    /// (0, 0) when the next place is outside the grid.
    void GetNextXY(Direction dir, const MapGridItem* from, int& x, int& y) const;

    /// From start to end, both included; empty when there is no way.
    Cells GetPath(Vector2 start, Vector2 end);

private:
    friend class MapGridItem;

    int KeyOf(GridPoint at) const { return static_cast<int>(at.x + at.y * width); }
    GridPoint PointOf(int key) const { return {key % width, key / width}; }
    bool FileBlocks(GridPoint at) const;
    const Cell& CreateGrid(GridPoint at);
    void OnMaskChanged(const MapGridItem& cell);
    void DropCells();
    void Detach(MapGridItem& cell);

    std::optional<AStar> astar;
    std::unordered_map<int, Cell> item_arrary;
    Bytes map_bytes;
    int width = 0, height = 0, mapId = 0;
};

}  // namespace tamrel
