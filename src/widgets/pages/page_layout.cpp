/*
 * Turns cell indices into positions and an area back into a range of indices, by arithmetic alone.
 * Columns and rows must be at least 1, since their product is a divisor.
 */
#include "widgets/pages/page_layout.h"

#include <algorithm>

namespace tamrel {

Vector2 PageLayout::PositionOf(int index) const {
    // With 2 columns and 3 rows, index 7 is place 1 of page 1: second column, first row.
    const int page = index / CellsPerPage(), place = index % CellsPerPage();
    Vector2 distance = (cellSize + spacing) * Vector2(place % columns, place / columns);
    distance[axis] += PageLength() * float(page);
    return offset + Vector2(distance.x, -distance.y);
}

bool PageLayout::Overlaps(int index, const Box& area) const {
    const Vector2 corner = PositionOf(index);
    return corner.x <= area.max.x && corner.x + cellSize.x >= area.min.x && corner.y >= area.min.y &&
           corner.y - cellSize.y <= area.max.y;
}

std::pair<int, int> PageLayout::IndicesNear(const Box& area) const {
    const double from = axis == kHorizontal ? area.min.x - offset.x : offset.y - area.max.y;
    const double to = from + (area.max - area.min)[axis], length = std::max(PageLength(), 1.0f);
    // Unspaced cells of 100, one to a page, and an area from 0 to 250 give pages -1 to 3, clamped
    // to indices 0 up to 3.
    const auto firstOf = [&](double page) { return std::clamp(Truncate(page * CellsPerPage()), 0, cellCount); };
    return {firstOf(std::floor((from - cellSize[axis]) / length)), firstOf(std::floor(to / length) + 1)};
}

}  // namespace tamrel
