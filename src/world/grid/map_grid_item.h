#pragma once

#include "base/geometry.h"
#include "base/list.h"
#include "engine/object/reflected.h"
#include "world/grid/a_star.h"

namespace tamrel {

class MapGrid;
class MapGridItem;
class Transform;

using Cell = std::shared_ptr<MapGridItem>;
using Cells = List<Cell>;

/// One cell of a map. It outlives its map for as long as anyone holds it, but then no longer affects routes.
class MapGridItem : public Shared {
public:
    enum class MaskType : uint8_t { Normal, Player_Block, Block, Mine };

    /// What a route search has noted on a cell.
    using SearchFields = AStar::Record;

    MapGridItem() = default;
    MapGridItem(int mapId, int value, uint16_t x, uint16_t y, Vector3 position);
    void MapGridItemInit(int mapId, int value, uint16_t x, uint16_t y, Vector3 position);

    static MaskType SwitchToType(int value);

    uint16_t x = 0, y = 0;
    bool isSafe = false;
    int mapId = 0;
    Vector3 Position;

    GridPoint Point() const { return {x, y}; }
    bool IsWalkable() const { return type != MaskType::Block && type != MaskType::Mine; }

    MaskType GetType() const { return type; }
    void SetType(MaskType to);

    /// The cell's byte in the walkability file. Setting it sets the type and `isSafe` from its bits.
    int Value() const { return value; }
    void SetValue(int to);

    /// While the cell is its grid's, these are the planner's own record of it, which the next search goes by.
    SearchFields Search() const;
    void SetSearch(SearchFields fields);
    Cell PreviousNode() const;
    void SetPreviousNode(const Cell& previous);
    void Reset();
    void Reset(const Cell& previous);
    void Reset(Vector2 location, const Cell& previous);

    int TileDistance(const MapGridItem& to) const { return static_cast<int>(StepsOver(to.Point() - Point())); }
    bool IsInLine(const MapGridItem& to) const { return IsStraight(to.Point() - Point()); }
    bool SkillLine(const MapGridItem& to, float range, bool straight) const;
    float Distance(const MapGridItem& to) const { return glm::distance(Position, to.Position); }
    double GetGridKey() const;

    // Each of these does nothing without a transform.
    float PositionDistance(const Transform* t) const;
    void SetPosition(Transform* t) const;
    void UpdatePosition(float maxStep, Transform* t) const;
    void UpdatePushBackPosition(float passTime, float totalTime, Transform* t, const MapGridItem& next) const;
    void UpdateBeatBackPosition(float factor, Transform* t) const;

    /// Throws the transform in an arc from this cell to another.
    void UpdateBeatBackAnim(float duration, Transform* t, const MapGridItem& to) const;

private:
    friend class MapGrid;

    MaskType type = MaskType::Normal;
    uint8_t value = 0;
    SearchFields search;
    std::weak_ptr<MapGridItem> previous;

    /// Set while the grid has this as its cell at `home`. Scripts can change `x` and `y`, but not that.
    MapGrid* grid = nullptr;
    GridPoint home;
};

/// Whether both are there and at the same place.
inline bool SamePlace(const Cell& a, const Cell& b) {
    return a && b && a->Point() == b->Point();
}

}  // namespace tamrel
