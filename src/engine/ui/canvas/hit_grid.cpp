#include "engine/ui/canvas/hit_grid.h"

#include <algorithm>
#include <cmath>

namespace tamrel {
namespace {

/// A box that covers more cells goes with every point: looking at it costs less than keeping it in so many.
constexpr int kMostCells = 64;

/// The widest grid. Far more cells than entries cost memory and save nothing.
constexpr int kMostSide = 64;

/// Points and boxes reach the grid's plane along other ways than the exact test takes, so a box grows by more than
/// their rounding errors could come to, and the grid only ever says too much.
Box Padded(const Box& box) {
    const float largest =
        std::max({std::abs(box.min.x), std::abs(box.min.y), std::abs(box.max.x), std::abs(box.max.y)});
    const float pad = 1e-3f * (1 + largest);
    return {box.min - pad, box.max + pad};
}

bool IsFinite(const Box& box) {
    return std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) && std::isfinite(box.max.y);
}

void Insert(std::vector<uint32_t>& sorted, uint32_t entry) {
    sorted.insert(std::ranges::lower_bound(sorted, entry), entry);
}

void Erase(std::vector<uint32_t>& sorted, uint32_t entry) {
    const auto found = std::ranges::lower_bound(sorted, entry);
    if (found != sorted.end() && *found == entry) sorted.erase(found);
}

}  // namespace

void HitGrid::Reset(size_t count) {
    entries.assign(count, {});
    moved.clear();
    restless = 0;
    stale = true;
}

void HitGrid::MarkMoved(size_t entry) {
    ++restless;
    if (stale || entry >= entries.size() || std::exchange(entries[entry].moved, true)) return;
    moved.push_back(static_cast<uint32_t>(entry));
}

void HitGrid::Visit(std::optional<Vector2> point, BoxOf boxOf, FunctionRef<bool(size_t)> visit) {
    Update(boxOf);
    if (stale) point.reset();
    static const std::vector<uint32_t> kNone;
    const std::vector<uint32_t>* cell = &kNone;
    if (point && side > 0 && bounds.min.x <= point->x && point->x < bounds.max.x && bounds.min.y <= point->y &&
        point->y < bounds.max.y) {
        const glm::ivec2 at = glm::clamp(glm::ivec2((*point - bounds.min) / cellSize), 0, side - 1);
        cell = &Cell(at.x, at.y);
    }
    if (!point) {
        for (size_t entry = entries.size(); entry-- > 0;)
            if (!visit(entry)) return;
        return;
    }
    // Both lists go from back to front, and the visit from front to back.
    auto inCell = cell->crbegin(), apart = everywhere.crbegin();
    while (inCell != cell->crend() || apart != everywhere.crend()) {
        const bool takeCell = apart == everywhere.crend() || (inCell != cell->crend() && *inCell > *apart);
        if (!visit(takeCell ? *inCell++ : *apart++)) return;
    }
}

void HitGrid::Update(BoxOf boxOf) {
    // While many move between looks, as when a list scrolls under a finger, a look at each costs less than keeping
    // the grid. Once they have settled, or many have left the grid, it is made afresh.
    const bool busy = std::exchange(restless, 0) > entries.size() / 4;
    if (busy || everywhere.size() > apartAtRebuild + entries.size() / 8 + 8) stale = true;
    if (stale) {
        moved.clear();
        if (!busy) Rebuild(boxOf);
        return;
    }
    for (const uint32_t entry : std::exchange(moved, {})) {
        Lift(entry);
        entries[entry].moved = false;
        Place(entry, boxOf(entry));
    }
}

void HitGrid::Rebuild(BoxOf boxOf) {
    std::vector<std::optional<Box>> boxes(entries.size());
    bounds = {};
    for (size_t entry = 0; entry < entries.size(); ++entry) {
        entries[entry] = {};
        boxes[entry] = boxOf(entry);
        if (boxes[entry] && IsFinite(*boxes[entry])) bounds.Add(*boxes[entry]);
    }
    if (!bounds.Empty()) bounds = Padded(bounds);
    // A few entries a cell.
    side = bounds.Empty() ? 0 : std::clamp(int(std::ceil(std::sqrt(entries.size() / 4.0))), 1, kMostSide);
    cellSize = side > 0 ? (bounds.max - bounds.min) / float(side) : Vector2(1);
    cells.assign(size_t(side) * side, {});
    everywhere.clear();
    for (size_t entry = 0; entry < entries.size(); ++entry) Place(static_cast<uint32_t>(entry), boxes[entry]);
    apartAtRebuild = everywhere.size();
    moved.clear();
    stale = false;
}

void HitGrid::Place(uint32_t entry, const std::optional<Box>& box) {
    Span& span = entries[entry].span;
    const Box padded = box && IsFinite(*box) ? Padded(*box) : Box::Everywhere();
    span = {};
    if (side > 0 && bounds.Holds(padded)) {
        const glm::ivec2 low = glm::clamp(glm::ivec2((padded.min - bounds.min) / cellSize), 0, side - 1);
        const glm::ivec2 high = glm::clamp(glm::ivec2((padded.max - bounds.min) / cellSize), 0, side - 1);
        span = {low.x, low.y, high.x, high.y};
    }
    const glm::ivec2 count(span.x1 - span.x0 + 1, span.y1 - span.y0 + 1);
    if (count.x <= 0 || count.y <= 0 || count.x * count.y > kMostCells) {
        span = {.everywhere = true};
        return Insert(everywhere, entry);
    }
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x) Insert(Cell(x, y), entry);
}

void HitGrid::Lift(uint32_t entry) {
    const Span& span = entries[entry].span;
    if (span.everywhere) return Erase(everywhere, entry);
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x) Erase(Cell(x, y), entry);
}

}  // namespace tamrel
