#pragma once

#include <optional>
#include <vector>

#include "base/function_ref.h"
#include "engine/ui/layout/box.h"

namespace tamrel {

/// Finds what may lie under a point among many boxes, without looking at each. The boxes are those of the entries of a
/// list, numbered from back to front, and each is asked for only after it has been marked as moved. Those that have no
/// box in the grid's plane are kept apart, and go with every point; so do all, while most keep moving.
class HitGrid {
public:
    /// Gives an entry's box, or nothing for one that cannot be placed.
    using BoxOf = FunctionRef<std::optional<Box>(size_t)>;

    /// Forgets every box.
    void Reset(size_t count);

    void MarkMoved(size_t entry);

    /// Visits, from the front, every entry whose box may hold the point and every one that cannot be placed, while
    /// `visit` returns true. Without a point, it visits them all.
    void Visit(std::optional<Vector2> point, BoxOf boxOf, FunctionRef<bool(size_t)> visit);

private:
    /// The cells that an entry's box covers, or none where it goes with every point.
    struct Span {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool everywhere = false;
    };

    struct Entry {
        Span span;
        bool moved = false;
    };

    void Update(BoxOf boxOf);
    void Rebuild(BoxOf boxOf);
    void Place(uint32_t entry, const std::optional<Box>& box);
    void Lift(uint32_t entry);
    std::vector<uint32_t>& Cell(int x, int y) { return cells[y * side + x]; }

    std::vector<Entry> entries;
    std::vector<uint32_t> moved;
    size_t restless = 0;  ///< Moves since the last look.
    bool stale = true;    ///< Then every entry goes with every point.

    Box bounds;
    Vector2 cellSize{1};
    int side = 0;
    std::vector<std::vector<uint32_t>> cells;  ///< Each from back to front.
    std::vector<uint32_t> everywhere;          ///< Likewise.
    size_t apartAtRebuild = 0;
};

}  // namespace tamrel
