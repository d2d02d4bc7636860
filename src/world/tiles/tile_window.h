#pragma once

#include <algorithm>

#include "base/geometry.h"
#include "formats/tile_map_file.h"
#include "formats/walkability.h"
#include "world/grid/map_grid.h"

namespace tamrel {

/// The cells around the player that have their tiles. It reaches further down, where tall objects have their feet.
struct TileWindow {
    TileWindow() = default;

    TileWindow(TileMap::Size map, GridPoint centre)
        : left(Within(centre.x - 15, map.width)),
          right(Within(centre.x + 15, map.width)),
          top(Within(centre.y - 15, map.height)),
          bottom(Within(centre.y + 30, map.height)) {}

    bool Contains(int column, int row) const { return column >= left && column < right && row >= top && row < bottom; }

    template <class Visit>
    void ForEachCell(Visit visit) const {
        for (int column = left; column < right; ++column)
            for (int row = top; row < bottom; ++row) visit(column, row);
    }

    int left = 0, right = 0, top = 0, bottom = 0;

private:
    static int Within(int64_t line, int side) { return static_cast<int>(std::clamp<int64_t>(line, 0, side)); }
};

/// The top left corner of a map's first tile. Maps are drawn one row lower than their grid, and made to match.
inline Vector3 TileOrigin(TileMap::Size map) {
    return Vector3(-map.width * kCellWidth / 2, 0, map.height * kCellHeight / 2 - kCellHeight) * kPixelSize;
}

/// The top left corner of a tile, in pixels from that.
inline Vector3 TileAnchor(int column, int row) {
    return {column * kCellWidth, 0, -row * kCellHeight};
}

}  // namespace tamrel
