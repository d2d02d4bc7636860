/*
 * Holds a cell's place, type and search notes, and moves transforms to or between cell positions.
 * While a grid owns the cell, its notes are read from and written to the planner's record at
 * `home`; after that the cell's own fields take over. A change of type is passed on to the grid,
 * which updates what routes may cross.
 */
#include "world/grid/map_grid_item.h"

#include "engine/animation/tweens.h"
#include "engine/scene/transform.h"
#include "formats/walkability.h"
#include "world/grid/map_grid.h"

namespace tamrel {

MapGridItem::MapGridItem(int mapId, int value, uint16_t x, uint16_t y, Vector3 position) {
    MapGridItemInit(mapId, value, x, y, position);
}

// On a grid's cell this moves `x` and `y` but not `home`, so the new type still applies to the
// place the cell was made for.
void MapGridItem::MapGridItemInit(int newMapId, int newValue, uint16_t newX, uint16_t newY, Vector3 position) {
    SetValue(newValue);
    mapId = newMapId;
    x = newX;
    y = newY;
    Position = position;
}

MapGridItem::MaskType MapGridItem::SwitchToType(int value) {
    return value & kCellBlocked ? MaskType::Block : MaskType::Normal;
}

void MapGridItem::SetType(MaskType to) {
    type = to;
    if (grid) grid->OnMaskChanged(*this);
}

// Discards a mask set earlier, because the type is derived from the bits again.
void MapGridItem::SetValue(int to) {
    value = to;
    isSafe = to & kCellSafe;
    SetType(SwitchToType(to));
}

MapGridItem::SearchFields MapGridItem::Search() const {
    return grid ? grid->astar->RecordOf(home) : search;
}

void MapGridItem::SetSearch(SearchFields fields) {
    if (grid)
        grid->astar->SetRecord(home, fields);
    else
        search = fields;
}

Cell MapGridItem::PreviousNode() const {
    // A named predecessor is held weakly, so this gives nothing once that cell is gone.
    if (!grid || grid->astar->HasNamedPrevious(home)) return previous.lock();
    const std::optional<GridPoint> from = grid->astar->CameFrom(home);
    return from ? grid->GetItem(*from) : nullptr;
}

void MapGridItem::SetPreviousNode(const Cell& to) {
    previous = to;
    // Passing null also erases the move that a search noted here.
    if (grid) grid->astar->SetNamedPrevious(home, to != nullptr);
}

void MapGridItem::Reset() {
    SetSearch({});
    SetPreviousNode(nullptr);
}

void MapGridItem::Reset(const Cell& to) {
    const SearchFields kept = Search();
    // The two flags survive because the next search goes by them; the index and both costs return
    // to 0.
    SetSearch({.isInOpen = kept.isInOpen, .isInClose = kept.isInClose});
    SetPreviousNode(to);
}

// Neither `home` nor `Position` follows the new location.
void MapGridItem::Reset(Vector2 location, const Cell& to) {
    Reset(to);
    x = Truncate(location.x);
    y = Truncate(location.y);
}

bool MapGridItem::SkillLine(const MapGridItem& to, float range, bool straight) const {
    return static_cast<float>(TileDistance(to)) <= range && (!straight || IsInLine(to));
}

double MapGridItem::GetGridKey() const {
    // Scripts store these keys, so a far cell's must go on wrapping as a 32-bit integer does.
    return static_cast<int32_t>(y + x * 1'000'000u);
}

float MapGridItem::PositionDistance(const Transform* t) const {
    // Without a transform the answer is the same as for one standing exactly on the cell.
    return t ? glm::distance(Position, t->Position()) : 0;
}

void MapGridItem::SetPosition(Transform* t) const {
    if (t) t->SetPosition(Position);
}

void MapGridItem::UpdatePosition(float maxStep, Transform* t) const {
    if (t) t->SetPosition(MoveTowards(t->Position(), Position, maxStep));
}

void MapGridItem::UpdatePushBackPosition(float passTime, float totalTime, Transform* t, const MapGridItem& next) const {
    // Comparing first avoids dividing by a total of 0, which counts as finished.
    const float factor = passTime >= totalTime ? 1 : std::clamp(passTime / totalTime, 0.0f, 1.0f);
    if (t) t->SetPosition(glm::mix(Position, next.Position, factor));
}

void MapGridItem::UpdateBeatBackPosition(float factor, Transform* t) const {
    // Starts from where the transform is now, so repeated calls with 0.5 halve the remaining way
    // each time. The factor is not clamped.
    if (t) t->SetPosition(glm::mix(t->Position(), Position, factor));
}

void MapGridItem::UpdateBeatBackAnim(float duration, Transform* t, const MapGridItem& to) const {
    // One unit above the midpoint: between heights 0 and 2 the arc peaks at 2.
    const Vector3 apex = (Position + to.Position) / 2.0f + Vector3(0, 1, 0);
    if (t) MoveAlong(*t, {Position, apex, to.Position}, duration);
}

}  // namespace tamrel
