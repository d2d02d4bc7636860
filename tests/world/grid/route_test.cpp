/*
 * Checks the grid's route planning against expected routes asked for through scripts, and against
 * a small second planner that works on the same rows of text. That planner keeps its nodes in a
 * map and a binary heap of pointers to them, and its order of moves and heap swaps decides which
 * of several equally cheap routes comes out. Changing that order therefore changes the expected
 * results, even where the costs stay the same. The other tests look at costs that wrap and at the
 * state that a plan leaves on the cells, where scripts and later plans meet it.
 */
#include <random>

#include "grid_fixture.h"

namespace tamrel {
namespace {

/// The planner as a server would replay it: a node for each cell and a heap that swaps, with no thought for speed.
class PlainPlanner {
public:
    explicit PlainPlanner(const std::vector<std::string>& rows) : rows(rows) {}

    // Good for one call per object, because closed nodes stay in the map. The goal is recognised
    // as a neighbour of the node just popped and is not pushed itself. A start that equals the
    // goal is closed at once, so the search runs dry and the route is empty.
    std::vector<GridPoint> Plan(GridPoint start, GridPoint goal) {
        heap = {&NodeAt(start)};
        while (!heap.empty()) {
            Node& q = Pop();
            for (const GridPoint move :
                 {GridPoint{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, -1}, {-1, -1}, {1, 1}}) {
                // Only the cell stepped onto is tested, so a diagonal may pass between two blocked
                // cells.
                if (!IsFree(q.at + move) || NodeAt(q.at + move).closed) continue;
                if (q.at + move == goal) return Trace(q, goal);
                Reach(NodeAt(q.at + move), q, goal);
            }
        }
        return {};
    }

private:
    struct Node {
        GridPoint at;
        const Node* previous = nullptr;
        uint16_t g = 0, f = 0;
        bool closed = false;
    };

    // A map does not move its nodes when it grows, so the pointers in the heap and in previous
    // stay valid.
    Node& NodeAt(GridPoint at) { return nodes.try_emplace({at.x, at.y}, Node{at}).first->second; }

    bool IsFree(GridPoint at) const {
        return at.y >= 0 && at.y < std::ssize(rows) && at.x >= 0 && at.x < std::ssize(rows[0]) &&
               rows[at.y][at.x] != '#';
    }

    void Reach(Node& n, const Node& q, GridPoint goal) {
        const GridPoint move = n.at - q.at;
        // A change of direction costs 4 more, except on the first step. From (0, 0) over (1, 1) to
        // (1, 2) that makes 14 + 10 + 4 = 28. The sum is cut to 16 bits.
        const uint16_t g = q.g + (move.x && move.y ? 14 : 10) + (q.previous && move != q.at - q.previous->at ? 4 : 0);
        // A previous node also marks n as already in the heap. At equal cost the earlier one
        // stays.
        if (n.previous && g >= n.g) return;
        if (!n.previous) heap.push_back(&n);
        const int64_t dx = std::abs(n.at.x - goal.x), dy = std::abs(n.at.y - goal.y);
        n = {n.at, &q, g, static_cast<uint16_t>(g + 14 * std::min(dx, dy) + 10 * std::abs(dx - dy))};
        // The <= lifts a node above a parent of equal f, so the latest of equals is popped first.
        // Going from (0, 0) to (3, 0) in two open rows with (1, 0) closed, (2, 1) and then (2, 0)
        // are reached with f = 42, and the route runs through (2, 0).
        for (size_t i = std::ranges::find(heap, &n) - heap.begin(); i > 0 && heap[i]->f <= heap[(i - 1) / 2]->f;
             i = (i - 1) / 2)
            std::swap(heap[i], heap[(i - 1) / 2]);
    }

    Node& Pop() {
        Node& first = *std::exchange(heap.front(), heap.back());
        heap.pop_back();
        for (size_t current = 0, best = 0;; current = best) {
            // The strict comparison leaves equals in place and prefers the left child, which is
            // the opposite of the rule on the way up.
            for (const size_t child : {2 * current + 1, 2 * current + 2})
                if (child < heap.size() && heap[best]->f > heap[child]->f) best = child;
            if (best == current) break;
            std::swap(heap[current], heap[best]);
        }
        first.closed = true;
        return first;
    }

    static std::vector<GridPoint> Trace(const Node& last, GridPoint goal) {
        std::vector<GridPoint> route{goal};
        for (const Node* node = &last; node; node = node->previous) route.insert(route.begin(), node->at);
        return route;
    }

    const std::vector<std::string>& rows;
    std::map<std::pair<int64_t, int64_t>, Node> nodes;
    std::vector<Node*> heap;
};

class Routes : public GridTest {
protected:
    static std::vector<GridPoint> Plan(GridPoint from, GridPoint to) {
        const Cells route = MapGrid::Instance().GetPath(Vector2(from.x, from.y), Vector2(to.x, to.y));
        std::vector<GridPoint> points;
        for (const Cell& cell : *route) points.push_back(cell->Point());
        return points;
    }
};

TEST_F(Routes, CutCornersAndRespectMasks) {
    LoadMap({".#...", "#....", "...##", "...#."});
    RunLua("function route(a, b, c, d) return showAll(grid:GetPath({x = a, y = b}, {x = c, y = d})) end");
    ExpectAll({
        {"route(0, 0, 2, 2)", "0,0 1,1 2,2"},
        {"route(1.9, 1.7, 4, 1)", "1,1 2,1 3,1 4,1"},
        {"route(0, 0, 4, 3) .. route(0, 0, 1, 0) .. route(1, 0, 0, 0) .. route(0, 0, -0.5, 0) .. route(2, 2, 2, 2)",
         ""},
        {"map:AddBlock(at(1, 1)) and at(1, 1) and route(0, 0, 2, 2)", ""},
        {"route(1, 1, 2, 2)", "1,1 2,2"},
        {"route(0, 0, 2, 2)", ""},
        {"map:RemoveBlock(at(1, 1)) or showAll(select(2, map:GetPath(at(0, 0), at(2, 2))))", "0,0 1,1 2,2"},
        {"at(1, 2).CostG .. ' ' .. show(at(1, 2).PreviousNode) .. ' ' .. at(1, 1).CostG", "28 1,1 0"},
    });
}

TEST_F(Routes, AreExactlyThoseOfThePlainAlgorithm) {
    std::mt19937 random(1);
    const auto below = [&](int64_t limit) { return static_cast<int64_t>(random() % limit); };
    // The long one makes the 16-bit costs wrap.
    for (const auto& [width, height, blockedPercent, queries] :
         {std::array{40, 30, 0, 50}, {40, 30, 25, 200}, {40, 30, 55, 200}, {9000, 4, 3, 4}}) {
        std::vector<std::string> rows(height, std::string(width, '.'));
        for (std::string& row : rows)
            for (char& cell : row) cell = below(100) < blockedPercent ? '#' : '.';
        LoadMap(rows);
        for (int i = 0; i < queries; ++i) {
            const GridPoint from{i == 0 ? 0 : below(width), below(height)},
                to{i == 0 ? width - 1 : below(width), below(height)};
            // The plain planner does not test its start, while the grid gives no route from a
            // blocked one.
            if (rows[from.y][from.x] == '#') continue;
            ASSERT_EQ(Plan(from, to), PlainPlanner(rows).Plan(from, to)) << width << " " << blockedPercent << " " << i;
        }
    }
}

TEST_F(Routes, DoNotMistakeACellWhoseEstimateWrapsToZeroForTheDestination) {
    // From (1, 0), four diagonal and 6548 straight steps come to 65536.
    LoadMap(std::vector<std::string>(5, std::string(6554, '.')));
    const std::vector<GridPoint> route = Plan({0, 0}, {6553, 4});
    // A step changes x by one at most, so a route through 6554 columns has at least that many
    // cells.
    ASSERT_GE(route.size(), 6554);
    for (size_t i = 1; i < route.size(); ++i) ASSERT_EQ(StepsOver(route[i] - route[i - 1]), 1);
}

TEST_F(Routes, AreTheSameWhenPlannedAgain) {
    LoadMap({"...", ".#.", "..."});
    // The ways around the middle mirror each other and cost the same, so state left over from an
    // earlier plan could tip the choice.
    const std::vector<GridPoint> first = Plan({0, 0}, {2, 2});
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Plan({0, 0}, {2, 2}), first) << i;
}

TEST_F(Routes, WorkOnTheFieldsThatScriptsReadAndWrite) {
    LoadMap({".....", "....."});
    RunLua("function route(a, b, c, d) return showAll(grid:GetPath({x = a, y = b}, {x = c, y = d})) end");
    // The rows run in order and build on each other's cells. The first wraps CostF: 65535 + 2
    // gives 1. A cell closed by a script is walked around and stays closed, while a cell left open
    // by one plan is cleared by the next. A cell marked open at cost 0 is never improved, as 10 is
    // not below 0.
    ExpectAll({
        {"(function() local c = at(4, 1); c.CostG, c.CostH, c.nodeIndex, c.PreviousNode = 65535, 2, -4, at(3, 0) "
         "return c.CostF .. ' ' .. c.nodeIndex .. ' ' .. tostring(c.PreviousNode == at(3, 0)) end)()",
         "1 -4 true"},
        {"(function() at(1, 0).isInClose = true return route(0, 0, 3, 0) end)()", "0,0 1,1 2,0 3,0"},
        {"at(0, 1).isInOpen and at(0, 1).CostG .. ' ' .. at(0, 1).CostF .. ' ' .. at(0, 1).nodeIndex", "10 44 1"},
        {"at(1, 1).isInClose or at(1, 1).CostG + at(1, 1).CostH", "0"},
        {"at(1, 0).isInClose and route(0, 0, 3, 0)", "0,0 1,1 2,0 3,0"},
        {"(function() at(1, 0).isInClose = false return route(0, 0, 3, 0) end)()", "0,0 1,0 2,0 3,0"},
        {"at(1, 1).isInOpen and at(1, 1).CostG .. ' ' .. at(1, 1).CostH .. ' ' .. show(at(1, 1).PreviousNode)",
         "14 24 0,0"},
        {"at(4, 1).CostG .. ' ' .. show(at(4, 1).PreviousNode)", "65535 3,0"},
        {"(function() at(0, 1).CostG = 99 route(4, 1, 3, 1) return at(0, 1).CostG end)()", "0"},
        {"(function() local c = at(1, 0); c.isInOpen, c.CostG = true, 0 return route(0, 0, 3, 0) end)()",
         "0,0 1,1 2,0 3,0"},
        {"(function() local c = at(1, 0); c.nodeIndex, c.CostG = 1000, 65535 return route(0, 0, 3, 0) end)()",
         "0,0 1,0 2,0 3,0"},
        {"route(2, 1, 2, 1) .. tostring(at(0, 0).isInClose) .. tostring(at(2, 1).isInClose)", "truefalse"},
    });
}

}  // namespace
}  // namespace tamrel
