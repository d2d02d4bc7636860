#pragma once

#include <optional>
#include <vector>

#include "world/grid/direction.h"

namespace tamrel {

/// Plans routes in eight directions. A straight step costs 10, a diagonal one 14 and a turn 4 more; corners may be cut.
/// Servers replay these routes, so the order of neighbours, the heap's tie-breaking and the 16-bit costs are all part
/// of the contract.
class AStar {
public:
    /// What the last search knew of a cell.
    struct Visit {
        bool isOpen;
        uint16_t costG, costH;
        int heapIndex;
        GridPoint previous;
    };

    /// Every cell starts out closed to walkers.
    AStar(int height, int width);

    void SetPassable(GridPoint cell, bool passable);
    bool IsPassable(GridPoint cell) const { return nodes[NodeOf(cell)].mark != kImpassable; }

    /// The cells from start to destination, both included; none when there is no way or the two are the same.
    /// Both must be inside the grid. The start itself need not be passable.
    std::vector<GridPoint> Plan(GridPoint start, GridPoint destination);

    bool WasEverReached(GridPoint cell) const;

    /// Nothing for a cell that the last search did not reach, or that lies on its route.
    std::optional<Visit> LastVisit(GridPoint cell) const;

private:
    // A node's mark says in which search it was last reached and whether it is still open, so nothing has to be
    // cleared between searches, and one comparison rejects a neighbour that is closed or impassable.
    static constexpr uint16_t kUnreached = 0, kReachedEarlier = 1, kImpassable = 0xFFFF;

    struct Node {
        uint16_t mark = kImpassable;
        uint16_t costG = 0;
        uint32_t heapIndex : 28 = 0;
        uint32_t cameBy : 4 = 0;  ///< The move that led here.
    };

    struct HeapEntry {
        uint32_t costF;
        uint32_t node;
    };

    // The array has an impassable border, so neighbours need no bounds check.
    uint32_t NodeOf(GridPoint cell) const { return static_cast<uint32_t>((cell.y + 1) * stride + cell.x + 1); }
    GridPoint CellOf(uint32_t node) const { return {node % stride - 1, node / stride - 1}; }

    void BeginSearch();
    std::optional<uint32_t> Search(uint32_t start);
    bool Expand(uint32_t node);
    uint16_t Estimate(GridPoint cell) const;
    std::vector<GridPoint> Trace(uint32_t last);

    void SiftUp(uint32_t index, HeapEntry entry);
    uint32_t Pop();
    void Place(uint32_t index, HeapEntry entry);

    uint32_t stride;
    std::vector<Node> nodes;
    std::vector<HeapEntry> heap;
    uint16_t openMark = 2;  ///< Closed is one more.
    GridPoint goal;
};

}  // namespace tamrel
