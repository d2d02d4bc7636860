#pragma once

#include "base/function_ref.h"
#include "world/grid/map_grid.h"

namespace tamrel {

/// Searches around a cell of the current map, and what else scripts ask of it that the grid does not answer itself.
class Map : public Shared {
public:
    static Map& Instance();

    /// The last place that `SetMainCameraPos` aimed at.
    static inline Vector3 velocity;

    /// The cell under the pixel, or else the nearest walkable one up to three steps away.
    Cell pixelToTile(int px, int py) const;

    bool isMine(GridPoint at) const;

    /// Which way to turn from `dir` to face an offset: +1 or -1.
    static int GetRoateDirToPos(int dir, GridPoint offset);

    /// The first walkable cell along the eight rays, nearest first, fewer than `len` steps away.
    Cell GetTargetGroundGrid(int len, GridPoint from) const;

    /// The same for a mine up to `dist` steps away, turning clockwise from `direction`.
    Cell getAroundCanMineTile(GridPoint from, int direction, int dist) const;

    /// Lists the cells around the target ring by ring, and tells whether it found more than `len` in nine rings.
    bool GetTargetRoundGrid(int len, const MapGridItem& target, Cells& cells) const;

    /// A walkable cell at random from the square around a place, but not that place.
    Cell GetNearCanMoveLct(GridPoint centre, int radius) const;

    bool GetPath(const MapGridItem& start, const MapGridItem& target, Cells& route) const;

    void SetMainCameraPos(const Transform& target, float xOffset, float yOffset, float zOffset, float lerp,
                          bool smooth) const;

    /// Puts a marker on a minimap, whose y grows upward. (`x`, `y`) is the origin of its visible part.
    void SetMapPointItemPosition(float scaleX, float scaleY, int miniMapTH, float brinkW, float brinkH, int x, int y,
                                 Transform& item, const MapGridItem& cell) const;

private:
    Cell SearchRays(GridPoint from, int firstDirection, int64_t reach, FunctionRef<bool(GridPoint)> wanted) const;

    MapGrid& grid = MapGrid::Instance();
};

}  // namespace tamrel
