/*
 * Finds cells near a place and converts between map, camera and minimap positions for scripts, on
 * top of the one `MapGrid`. The ray lookups share `SearchRays`, which differs per caller only in
 * its first direction, its reach and the test it applies. Candidates are mostly tested as points,
 * so that few cells become objects. The methods are const, yet they can still make cells through
 * the `grid` reference.
 */
#include "world/grid/map.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"
#include "formats/walkability.h"

namespace tamrel {
namespace {

constexpr int kRings = 9;

struct TheMap {
    std::shared_ptr<Map> map = std::make_shared<Map>();
};

}  // namespace

Map& Map::Instance() {
    return *Service<TheMap>().map;
}

// A direct hit is returned even when a mask blocks it; only the fallback insists on a walkable
// cell.
Cell Map::pixelToTile(int px, int py) const {
    const Cell cell = grid.pixelToTile(px, py);
    return cell ? cell : GetTargetGroundGrid(4, {px / kCellWidth, py / kCellHeight});
}

// Mines are not walkable, so a walkable cell is ruled out first, without making an object for it.
bool Map::isMine(GridPoint at) const {
    const Cell cell = grid.IsWalkable(at) ? nullptr : grid.GetItem(at);
    return cell && cell->GetType() == MapGridItem::MaskType::Mine;
}

int Map::GetRoateDirToPos(int dir, GridPoint offset) {
    // For each direction, the side on which an offset gives +1.
    constexpr GridPoint kSides[kDirections] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    // Only the low eight bits count, so 256 faces up just as 0 does. A product of zero, such as an
    // offset straight ahead of UP, gives +1.
    const auto facing = static_cast<int8_t>(dir);
    if (facing < 0 || facing >= kDirections) return 1;
    return kSides[facing].x * offset.x + kSides[facing].y * offset.y >= 0 ? 1 : -1;
}

Cell Map::SearchRays(GridPoint from, int firstDirection, int64_t reach, FunctionRef<bool(GridPoint)> wanted) const {
    // Only the distances at which a ray can be inside the grid, however far a script asks to look.
    const GridPoint last{grid.Width() - 1, grid.Height() - 1};
    // The distance at which a ray can first touch the grid. From (-5, 2) on a grid of 10 x 6 that
    // is 5, and the farthest useful one is 5 + 9 = 14.
    const int64_t nearest = std::max({int64_t{1}, -from.x, -from.y, from.x - last.x, from.y - last.y});
    const int64_t farthest = std::min(reach, nearest + StepsOver(last));
    for (int64_t distance = nearest; distance <= farthest; ++distance) {
        for (int turn = 0; turn < kDirections; ++turn) {
            const GridPoint at = from + StepOf((firstDirection + turn) & (kDirections - 1)) * distance;
            if (wanted(at)) return grid.GetItem(at);
        }
    }
    return nullptr;
}

Cell Map::GetTargetGroundGrid(int len, GridPoint from) const {
    return SearchRays(from, 0, int64_t{len} - 1, [&](GridPoint at) { return grid.IsWalkable(at); });
}

Cell Map::getAroundCanMineTile(GridPoint from, int direction, int dist) const {
    // The remainder keeps the later sum of direction and turn from overflowing; a negative one is
    // wrapped by the mask in `SearchRays`.
    return SearchRays(from, direction % kDirections, dist, [&](GridPoint at) { return isMine(at); });
}

bool Map::GetTargetRoundGrid(int len, const MapGridItem& target, Cells& cells) const {
    const GridPoint centre = target.Point();
    const auto add = [&](GridPoint offset) {
        if (Cell cell = grid.GetItem(centre + offset)) cells->push_back(std::move(cell));
    };
    // Each straight direction adds one cell and each diagonal one its corner and the cells on both
    // sides of it, so ring 2 has 4 + 4 + 8 = 16 places.
    for (int ring = 1; ring <= kRings; ++ring) {
        for (int direction = 0; direction < kDirections; ++direction) {
            const GridPoint step = StepOf(direction);
            add(step * ring);
            const bool isCorner = step.x != 0 && step.y != 0;
            for (int along = 1; isCorner && along < ring; ++along) {
                add({step.x * along, step.y * ring});
                add({step.x * ring, step.y * along});
            }
            // Tested after each direction, so a ring can be left half listed and the list can end
            // up longer than `len` + 1. Cells already in the list when it was passed in count too.
            if (std::ssize(*cells) > len) return true;
        }
    }
    return false;
}

Cell Map::GetNearCanMoveLct(GridPoint centre, int radius) const {
    std::vector<GridPoint> candidates;
    for (int64_t x = std::max<int64_t>(centre.x - radius, 0); x <= centre.x + radius && x < grid.Width(); ++x) {
        for (int64_t y = std::max<int64_t>(centre.y - radius, 0); y <= centre.y + radius && y < grid.Height(); ++y)
            if (GridPoint{x, y} != centre && grid.IsWalkable({x, y})) candidates.push_back({x, y});
    }
    // Only the chosen point is turned into a cell. Around (0, 0) with radius 1 the choice is among
    // at most three.
    if (candidates.empty()) return nullptr;
    return grid.GetItem(candidates[Random::Integer(0, static_cast<int>(candidates.size()))]);
}

bool Map::GetPath(const MapGridItem& start, const MapGridItem& target, Cells& route) const {
    route = grid.GetPath(Vector2(start.x, start.y), Vector2(target.x, target.y));
    return !route->empty();
}

void Map::SetMainCameraPos(const Transform& target, float xOffset, float yOffset, float zOffset, float lerp,
                           bool smooth) const {
    if (!Camera::Main()) throw Error("there is no main camera");
    Transform& camera = Camera::Main()->GetTransform();
    // Holds the full aim even when the camera itself covers only the `lerp` share of the way.
    velocity = target.Position() + Vector3(xOffset, yOffset, zOffset);
    camera.SetPosition(smooth ? glm::mix(camera.Position(), velocity, std::clamp(lerp, 0.0f, 1.0f)) : velocity);
}

void Map::SetMapPointItemPosition(float scaleX, float scaleY, int miniMapTH, float brinkW, float brinkH, int x, int y,
                                  Transform& item, const MapGridItem& cell) const {
    // Measured from the top first, then flipped: 30 from the top of a map 200 high is 170, and
    // with `y` at 20 the marker sits at 150.
    const Vector2 fromTop = MapGrid::tileToPixel(cell.x, cell.y) * Vector2(scaleX, scaleY) + Vector2(brinkW, brinkH);
    item.SetLocalPosition(Vector3(Vector2(fromTop.x, static_cast<float>(miniMapTH) - fromTop.y) - Vector2(x, y), 0));
}

}  // namespace tamrel
