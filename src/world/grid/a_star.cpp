#include "world/grid/a_star.h"

#include <utility>

namespace tamrel {
namespace {

constexpr GridPoint kMoves[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, -1}, {-1, -1}, {1, 1}};
constexpr uint32_t kMoveCount = std::size(kMoves), kNoMove = kMoveCount;
constexpr int kStraightCost = 10, kDiagonalCost = 14, kTurnCost = 4;

}  // namespace

AStar::AStar(int height, int width) : stride(width + 2), nodes(size_t{stride} * (height + 2)) {}

void AStar::SetPassable(GridPoint cell, bool passable) {
    uint16_t& mark = nodes[NodeOf(cell)].mark;
    if (!passable || mark == kImpassable) mark = passable ? kUnreached : kImpassable;
}

std::vector<GridPoint> AStar::Plan(GridPoint start, GridPoint destination) {
    BeginSearch();
    goal = destination;
    // The search would end the same way, but only after it had been everywhere.
    if (start == destination || nodes[NodeOf(destination)].mark == kImpassable) return {};

    Node& first = nodes[NodeOf(start)];
    const bool startIsPassable = first.mark != kImpassable;
    const std::optional<uint32_t> last = Search(NodeOf(start));
    std::vector<GridPoint> route = last ? Trace(*last) : std::vector<GridPoint>();
    first.mark = startIsPassable ? kReachedEarlier : kImpassable;
    return route;
}

void AStar::BeginSearch() {
    openMark += 2;
    if (openMark + 1 < kImpassable) return;
    for (Node& node : nodes)
        if (node.mark != kImpassable) node.mark = std::min(node.mark, kReachedEarlier);
    openMark = 2;
}

std::optional<uint32_t> AStar::Search(uint32_t start) {
    nodes[start] = {.mark = openMark, .cameBy = kNoMove};
    heap.assign(1, {0, start});
    while (!heap.empty())
        if (const uint32_t node = Pop(); Expand(node)) return node;
    return std::nullopt;
}

/// Tells whether the destination is one of the neighbours, which ends the search.
bool AStar::Expand(uint32_t node) {
    const uint16_t open = openMark, closed = open + 1;
    const Node from = nodes[node];
    const GridPoint cell = CellOf(node);
    nodes[node].mark = closed;

#pragma GCC unroll 8
    for (uint32_t move = 0; move < kMoveCount; ++move) {
        const auto next = static_cast<uint32_t>(node + kMoves[move].y * stride + kMoves[move].x);
        Node& to = nodes[next];
        if (to.mark >= closed) continue;

        const int step = kMoves[move].x != 0 && kMoves[move].y != 0 ? kDiagonalCost : kStraightCost;
        const uint16_t costG = from.costG + step + (from.cameBy != kNoMove && from.cameBy != move ? kTurnCost : 0);
        const bool isNew = to.mark != open;
        if (!isNew && costG >= to.costG) continue;
        if (cell + kMoves[move] == goal) return true;

        const uint32_t index = isNew ? heap.size() : to.heapIndex;
        if (isNew) heap.emplace_back();
        to = {.mark = open, .costG = costG, .cameBy = move};
        SiftUp(index, {static_cast<uint16_t>(costG + Estimate(cell + kMoves[move])), next});
    }
    return false;
}

uint16_t AStar::Estimate(GridPoint cell) const {
    const int64_t across = std::abs(cell.x - goal.x), down = std::abs(cell.y - goal.y);
    return kDiagonalCost * std::min(across, down) + kStraightCost * std::abs(across - down);
}

std::vector<GridPoint> AStar::Trace(uint32_t last) {
    std::vector<GridPoint> route{goal, CellOf(last)};
    for (uint32_t move; (move = nodes[NodeOf(route.back())].cameBy) != kNoMove;)
        route.push_back(route.back() - kMoves[move]);
    for (const GridPoint cell : route) nodes[NodeOf(cell)].mark = kReachedEarlier;
    std::ranges::reverse(route);
    return route;
}

void AStar::Place(uint32_t index, HeapEntry entry) {
    heap[index] = entry;
    nodes[entry.node].heapIndex = index;
}

/// An entry rises above a parent of equal cost.
void AStar::SiftUp(uint32_t index, HeapEntry entry) {
    for (uint32_t parent; index > 0 && entry.costF <= heap[parent = (index - 1) / 2].costF; index = parent)
        Place(index, heap[parent]);
    Place(index, entry);
}

/// An entry sinks only below a strictly cheaper child, and of two equal children below the left one.
uint32_t AStar::Pop() {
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

bool AStar::WasEverReached(GridPoint cell) const {
    const uint16_t mark = nodes[NodeOf(cell)].mark;
    return mark != kUnreached && mark != kImpassable;
}

std::optional<AStar::Visit> AStar::LastVisit(GridPoint cell) const {
    const Node& node = nodes[NodeOf(cell)];
    if (node.mark != openMark && node.mark != openMark + 1) return std::nullopt;
    return Visit{node.mark == openMark, node.costG, Estimate(cell), static_cast<int>(node.heapIndex),
                 cell - kMoves[node.cameBy]};
}

}  // namespace tamrel
