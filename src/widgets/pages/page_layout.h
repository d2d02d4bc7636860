#pragma once

#include "engine/ui/layout/box.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

/// Where the cells of a paged view are, from the top left corner of its content. A page is a block of cells, and the
/// pages follow each other along an axis; outside page mode a page is one row or one column.
struct PageLayout {
    int cellCount = 0;
    Axis axis = kVertical;
    int columns = 1, rows = 1;  ///< Of a page, which is filled row by row.
    Vector2 cellSize, spacing, offset;

    int CellsPerPage() const { return columns * rows; }
    int PageCount() const { return cellCount / CellsPerPage() + (cellCount % CellsPerPage() > 0); }
    float PageLength() const { return (cellSize + spacing)[axis] * float(axis == kHorizontal ? columns : rows); }

    /// The cell's top left corner.
    Vector2 PositionOf(int index) const;

    /// Edges that only touch count.
    bool Overlaps(int index, const Box& area) const;

    /// From the first index to behind the last of the pages that may reach into the area.
    std::pair<int, int> IndicesNear(const Box& area) const;
};

}  // namespace tamrel
