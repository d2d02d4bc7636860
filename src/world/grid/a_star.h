#pragma once

#include <optional>
#include <vector>

#include "world/grid/direction.h"

namespace tamrel {

/// Plans routes in eight directions. A straight step costs 10, a diagonal one 14 and a turn 4 more; corners may be cut.
/// Servers replay these routes, so the order of neighbours, the heap's tie-breaking and the 16-bit costs are all part
/// of the contract.
///
/// What the search notes on a cell is the cell's own record, which scripts read and write: a cell that is marked
/// closed is passed over, and one marked open with a lower cost keeps it. A search first clears the records of the
/// cells that the search before it opened, and afterwards those of its start and of its route; the rest stay.
class AStar {
public:
    /// A cell's record, as scripts see it.
    struct Record {
        int nodeIndex = 0;
        bool isInOpen = false, isInClose = false;
        uint16_t CostG = 0, CostH = 0;
    };

    /// Every cell starts out closed to walkers.
    AStar(int height, int width);

    void SetPassable(GridPoint cell, bool passable);
    bool IsPassable(GridPoint cell) const { return !(nodes[NodeOf(cell)].flags & kBlocked); }

    /// The cells from start to destination, both included; none when there is no way or the two are the same.
    /// Both must be inside the grid. The start itself need not be passable.
    std::vector<GridPoint> Plan(GridPoint start, GridPoint destination);

    /// Whether a search has ever opened the cell, or ended at it.
    bool WasEverReached(GridPoint cell) const { return nodes[NodeOf(cell)].flags & kReached; }

    Record RecordOf(GridPoint cell) const;
    void SetRecord(GridPoint cell, Record record);

    /// The neighbour that the search came from. Nothing when it came from nowhere, or when the cell's predecessor
    /// was named by a script, which the cell then keeps itself.
    std::optional<GridPoint> CameFrom(GridPoint cell) const;
    bool HasNamedPrevious(GridPoint cell) const { return nodes[NodeOf(cell)].cameBy == kNamed; }
    void SetNamedPrevious(GridPoint cell, bool named) { nodes[NodeOf(cell)].cameBy = named ? kNamed : kNoMove; }

    /// Forgets everything noted on the cell, apart from its being passable and ever reached.
    void Clear(GridPoint cell) { Clear(NodeOf(cell)); }

private:
    // With `kEstimated` a cell's CostH is the estimate to this search's destination; with `kOwnEstimate` it is the
    // one that a script wrote, and without either it is 0.
    static constexpr uint8_t kOpen = 1, kClosed = 2, kBlocked = 4, kReached = 8, kEstimated = 16, kOwnEstimate = 32;
    static constexpr uint8_t kNoMove = 8, kNamed = 9;

    // Eight bytes a cell. The search only ever writes an estimate, so none is kept for it.
    struct Node {
        int32_t heapIndex = 0;
        uint16_t costG = 0;
        uint8_t flags = kBlocked;
        uint8_t cameBy = kNoMove;  ///< The move that led here.
    };

    struct HeapEntry {
        uint32_t costF;
        uint32_t node;
    };

    // The array has an impassable border, so neighbours need no bounds check.
    uint32_t NodeOf(GridPoint cell) const { return static_cast<uint32_t>((cell.y + 1) * stride + cell.x + 1); }
    GridPoint CellOf(uint32_t node) const { return {node % stride - 1, node / stride - 1}; }

    void Clear(uint32_t node);
    void ClearLastOpened();
    std::optional<uint32_t> Search(uint32_t start);
    bool Expand(uint32_t node);
    uint16_t Estimate(GridPoint cell) const;
    void Open(uint32_t node, uint16_t costF);
    void Raise(uint32_t node, uint16_t costF);
    std::vector<GridPoint> Trace(uint32_t last);

    void SiftUp(uint32_t index, HeapEntry entry);
    uint32_t Pop();
    void Place(uint32_t index, HeapEntry entry);

    uint32_t stride;
    std::vector<Node> nodes;
    std::vector<uint16_t> ownEstimates;
    std::vector<HeapEntry> heap;
    std::vector<uint32_t> lastOpened;
    GridPoint goal;
    uint32_t goalNode = 0;
};

}  // namespace tamrel
