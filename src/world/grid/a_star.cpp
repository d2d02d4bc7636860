/*
 * Finds a route over a grid by A*, with eight directions and an extra cost for turning. Plan runs
 * Search, which pops the cheapest node and expands it until a neighbour is the destination, and
 * Trace then walks the stored moves back. Nodes keep their state between calls, so a search first
 * clears the cells that the last one opened. The heap and the nodes' heap indices must agree, and
 * Place writes both.
 */
#include "world/grid/a_star.h"

#include <utility>

namespace tamrel {
namespace {

// A node stores the index of the move that led to it, and the order also settles ties, so
// reordering can change routes.
constexpr GridPoint kMoves[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, -1}, {-1, -1}, {1, 1}};
constexpr uint32_t kMoveCount = std::size(kMoves);
// A diagonal costs about 10 times the square root of 2.
constexpr int kStraightCost = 10, kDiagonalCost = 14, kTurnCost = 4;

}  // namespace

// The two extra rows and columns leave room for a border: width 20 and height 10 give a stride of
// 22 and 264 nodes. Expand checks no bounds, so the border must stay blocked.
AStar::AStar(int height, int width)
    : stride(width + 2), nodes(size_t{stride} * (height + 2)), ownEstimates(nodes.size()) {}

void AStar::SetPassable(GridPoint cell, bool passable) {
    uint8_t& flags = nodes[NodeOf(cell)].flags;
    flags = passable ? flags & ~kBlocked : flags | kBlocked;
}

AStar::Record AStar::RecordOf(GridPoint cell) const {
    const Node& node = nodes[NodeOf(cell)];
    // A cell the search opened has its estimate worked out anew from the current goal; one set by
    // SetRecord returns the stored number.
    const uint16_t costH = node.flags & kEstimated     ? Estimate(cell)
                           : node.flags & kOwnEstimate ? ownEstimates[NodeOf(cell)]
                                                       : 0;
    return {node.heapIndex, bool(node.flags & kOpen), bool(node.flags & kClosed), node.costG, costH};
}

void AStar::SetRecord(GridPoint cell, Record record) {
    Node& node = nodes[NodeOf(cell)];
    node.heapIndex = record.nodeIndex;
    node.costG = record.CostG;
    ownEstimates[NodeOf(cell)] = record.CostH;
    node.flags = (node.flags & ~(kOpen | kClosed | kEstimated)) | kOwnEstimate | (record.isInOpen ? kOpen : 0) |
                 (record.isInClose ? kClosed : 0);
}

std::optional<GridPoint> AStar::CameFrom(GridPoint cell) const {
    const uint8_t move = nodes[NodeOf(cell)].cameBy;
    if (move >= kMoveCount) return std::nullopt;
    // Undoes the move: a cell at (5, 5) entered by {1, 0} came from (4, 5).
    return cell - kMoves[move];
}

void AStar::Clear(uint32_t node) {
    nodes[node] = {.flags = static_cast<uint8_t>(nodes[node].flags & (kBlocked | kReached))};
}

std::vector<GridPoint> AStar::Plan(GridPoint start, GridPoint destination) {
    goal = destination;
    goalNode = NodeOf(destination);
    const uint32_t first = NodeOf(start);
    const std::optional<uint32_t> last = Search(first);
    // Trace needs the moves that Clear wipes below, so it goes first. The route is empty if the
    // destination is blocked, cut off or the start itself.
    std::vector<GridPoint> route = last ? Trace(*last) : std::vector<GridPoint>();
    // The start is never in `lastOpened`, so without this it would stay closed after a failed
    // search.
    nodes[first].flags &= ~(kOpen | kClosed);
    for (const GridPoint cell : route) Clear(cell);
    return route;
}

void AStar::ClearLastOpened() {
    for (const uint32_t node : lastOpened) Clear(node);
    lastOpened.clear();
}

std::optional<uint32_t> AStar::Search(uint32_t start) {
    ClearLastOpened();
    Clear(start);
    nodes[start].flags |= kReached;
    heap.assign(1, {0, start});
    while (!heap.empty()) {
        const uint32_t node = Pop();
        nodes[node].flags = (nodes[node].flags & ~kOpen) | kClosed;
        if (Expand(node)) return node;
    }
    return std::nullopt;
}

/// Tells whether the destination is one of the neighbours, which ends the search.
bool AStar::Expand(uint32_t node) {
    const Node from = nodes[node];
    const GridPoint cell = CellOf(node);

#pragma GCC unroll 8
    for (uint32_t move = 0; move < kMoveCount; ++move) {
        const auto next = static_cast<uint32_t>(node + kMoves[move].y * stride + kMoves[move].x);
        Node& to = nodes[next];
        // Tested before the destination, so a blocked destination is never reached.
        if (to.flags & (kClosed | kBlocked)) continue;
        if (next == goalNode) return true;

        const int step = kMoves[move].x != 0 && kMoves[move].y != 0 ? kDiagonalCost : kStraightCost;
        // After a step {1, 0} at cost 10, another costs 20 in total, but {1, 1} makes 10 + 14 + 4
        // = 28. The first step pays for no turn.
        const uint16_t costG = from.costG + step + (from.cameBy != kNoMove && from.cameBy != move ? kTurnCost : 0);
        const bool isNew = !(to.flags & kOpen);
        // On equal cost the earlier way in stays.
        if (!isNew && costG >= to.costG) continue;

        to.costG = costG;
        to.cameBy = static_cast<uint8_t>(move);
        const uint16_t costF = costG + Estimate(cell + kMoves[move]);
        isNew ? Open(next, costF) : Raise(next, costF);
    }
    return false;
}

uint16_t AStar::Estimate(GridPoint cell) const {
    const int64_t across = std::abs(cell.x - goal.x), down = std::abs(cell.y - goal.y);
    // Diagonals cover the shorter side and straight steps the rest: 5 across and 2 down give 28 +
    // 30 = 58. Turns are not counted.
    return kDiagonalCost * std::min(across, down) + kStraightCost * std::abs(across - down);
}

void AStar::Open(uint32_t node, uint16_t costF) {
    lastOpened.push_back(node);
    nodes[node].flags = (nodes[node].flags & ~(kClosed | kOwnEstimate)) | kOpen | kReached | kEstimated;
    heap.emplace_back();
    SiftUp(static_cast<uint32_t>(heap.size() - 1), {costF, node});
}

/// A cell that a script marked open is not in this search's heap, so it goes in now.
void AStar::Raise(uint32_t node, uint16_t costF) {
    // A negative index turns into a huge one here and fails the size test.
    const auto index = static_cast<uint32_t>(nodes[node].heapIndex);
    if (index >= heap.size() || heap[index].node != node) return Open(node, costF);
    SiftUp(index, {costF, node});
}

std::vector<GridPoint> AStar::Trace(uint32_t last) {
    nodes[goalNode].flags |= kReached;
    // The destination never gets a move of its own, so it is put in by hand. The walk ends at the
    // start, whose move Clear reset.
    std::vector<GridPoint> route{goal, CellOf(last)};
    for (uint8_t move; (move = nodes[NodeOf(route.back())].cameBy) < kMoveCount;)
        route.push_back(route.back() - kMoves[move]);
    std::ranges::reverse(route);
    return route;
}

void AStar::Place(uint32_t index, HeapEntry entry) {
    heap[index] = entry;
    nodes[entry.node].heapIndex = static_cast<int32_t>(index);
}

/// An entry rises above a parent of equal cost.
void AStar::SiftUp(uint32_t index, HeapEntry entry) {
    for (uint32_t parent; index > 0 && entry.costF <= heap[parent = (index - 1) / 2].costF; index = parent)
        Place(index, heap[parent]);
    Place(index, entry);
}

/// An entry sinks only below a strictly cheaper child, and of two equal children below the left one.
uint32_t AStar::Pop() {
    // The last entry fills the gap at the top: costs 3, 5, 4, 9 become 4, 5, 9, as 4 moves up and
    // 9 takes its place.
    const uint32_t cheapest = heap.front().node;
    const HeapEntry entry = heap.back();
    const size_t count = heap.size() - 1;
    uint32_t index = 0;
    // The entry itself stands in for a missing right child, and never wins.
    for (uint32_t child = 1; child < count; child = 2 * index + 1) {
        child += heap[child + 1].costF < heap[child].costF;
        if (heap[child].costF >= entry.costF) break;
        Place(std::exchange(index, child), heap[child]);
    }
    Place(index, entry);
    heap.pop_back();
    return cheapest;
}

}  // namespace tamrel
