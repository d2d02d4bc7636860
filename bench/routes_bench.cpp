/*
 * Times path queries on three generated maps of 512 x 512 cells: scattered obstacles, rooms with
 * doors, and a maze. Each map starts out fully blocked and is carved free with a seeded generator,
 * so every run gets the same terrain. Endpoints flood-fills from near the middle and picks places
 * only from that region. Route loads the map into the grid and runs 200 queries per batch.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/engine.h"
#include "formats/walkability.h"
#include "world/grid/map_grid.h"

namespace tamrel {
namespace {

constexpr int kSide = 512, kCells = kSide * kSide, kQueries = 200;

struct Dice {
    // Unsigned arithmetic wraps by definition. The shift drops the low eight bits, which vary
    // least in a generator of this kind. The result is from 0 to limit - 1, and limit must not be
    // 0.
    int Below(size_t limit) { return static_cast<int>(((state = state * 1664525 + 1013904223) >> 8) % limit); }

    uint32_t state;
};

struct Terrain {
    bool Free(int cell) const { return bytes[cell] == 0; }

    void Clear(int left, int top, int width, int height) {
        // Overwrites one row at a time. The rectangle must lie within the map, since a row that is
        // too long would run on into the next one.
        for (int y = top; y < top + height; ++y) bytes.replace(y * kSide + left, width, width, '\0');
    }

    // The makers below never clear the outermost cells, and Endpoints relies on that border.
    Bytes bytes = Bytes(kCells, kCellBlocked);
    Dice dice{1};
};

/// One cell in five is blocked.
Terrain Open() {
    Terrain terrain;
    for (int y = 1; y < kSide - 1; ++y)
        for (int x = 1; x < kSide - 1; ++x)
            if (terrain.dice.Below(100) >= 20) terrain.Clear(x, y, 1, 1);
    return terrain;
}

/// Rooms of 30 x 30 with a door in every wall.
Terrain Rooms() {
    Terrain terrain;
    for (int y = 1; y < kSide; y += 32) {
        for (int x = 1; x < kSide; x += 32) {
            terrain.Clear(x, y, 30, 30);
            // The door fills the two-cell wall between rooms, from x + 30 to the next room at x +
            // 32. Its offset is at most 27, so its three cells end within the room's 30 rows.
            if (x + 32 < kSide) terrain.Clear(x + 30, y + terrain.dice.Below(28), 2, 3);
            if (y + 32 < kSide) terrain.Clear(x + terrain.dice.Below(28), y + 30, 3, 2);
        }
    }
    return terrain;
}

/// Corridors four cells wide, with one way between any two places.
Terrain Maze() {
    Terrain terrain;
    terrain.Clear(1, 1, 4, 4);
    // A depth-first walk: the trail holds the way back, and a dead end steps back to the last
    // place with a free choice.
    for (std::vector<glm::ivec2> trail{{1, 1}}; !trail.empty();) {
        const glm::ivec2 here = trail.back();
        std::vector<glm::ivec2> ways{here + glm::ivec2(5, 0), here - glm::ivec2(5, 0), here + glm::ivec2(0, 5),
                                     here - glm::ivec2(0, 5)};
        // Steps are five cells, four of corridor and one of wall. A target is dropped if it would
        // touch the border or is already carved, which keeps loops out of the maze.
        std::erase_if(ways, [&](glm::ivec2 to) {
            return std::min(to.x, to.y) <= 0 || std::max(to.x, to.y) + 4 >= kSide || terrain.Free(to.y * kSide + to.x);
        });
        if (ways.empty()) {
            trail.pop_back();
            continue;
        }
        const glm::ivec2 next = trail.emplace_back(ways[terrain.dice.Below(ways.size())]);
        // The midpoint square opens the wall between the two places. From (1, 1) to (6, 1) it
        // starts at (3, 1) and clears columns 3 to 6, including the wall at 5.
        for (const glm::ivec2& corner : {(here + next) / 2, next}) terrain.Clear(corner.x, corner.y, 4, 4);
    }
    return terrain;
}

/// Pairs of places in the region around the middle, so that each has a route.
std::vector<Vector2> Endpoints(const Terrain& terrain) {
    std::vector<bool> reached(kCells);
    for (std::vector<int> open{static_cast<int>(terrain.bytes.find('\0', 258 * kSide + 258))}; !open.empty();) {
        const int cell = open.back();
        open.pop_back();
        // No bounds check is needed, because the blocked border stops the fill. Cells are marked
        // when pushed, so none is queued again after that.
        for (const int next : {cell + 1, cell - 1, cell + kSide, cell - kSide})
            if (terrain.Free(next) && !reached[next]) reached[open.emplace_back(next)] = true;
    }
    std::vector<Vector2> points;
    // Draws cells until 400 of them lie in the region; each two in a row make one query.
    for (Dice dice{2}; points.size() < 2 * kQueries;)
        if (const int cell = dice.Below(kCells); reached[cell]) points.emplace_back(cell % kSide, cell / kSide);
    return points;
}

/// The time is for one query, with the cell objects of its route.
void Route(benchmark::State& state, Terrain (*make)()) {
    const Engine engine;
    const Terrain terrain = make();
    const std::vector<Vector2> points = Endpoints(terrain);
    MapGrid& grid = MapGrid::Instance();
    grid.RestMapGrid(kSide * kCellWidth, 1, terrain.bytes);
    while (state.KeepRunningBatch(kQueries)) {
        // Both ends lie in one connected region, so an empty path means that the search failed,
        // and the run ends with an error.
        for (size_t i = 0; i < points.size(); i += 2)
            if (grid.GetPath(points[i], points[i + 1])->empty()) return state.SkipWithError("a route is missing");
    }
}
BENCHMARK_CAPTURE(Route, open, Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Route, rooms, Rooms)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Route, maze, Maze)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamrel
