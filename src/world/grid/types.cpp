#include "world/grid/types.h"

#include <cmath>

#include "engine/object/type_builder.h"
#include "engine/scene/transform.h"
#include "world/grid/map.h"
#include "world/grid/v2.h"

namespace tamrel {
namespace {

using Mask = MapGridItem::MaskType;
using Item = MapGridItem;

MapGrid& Grid() {
    return MapGrid::Instance();
}

GridPoint Offset(int fromX, int fromY, int toX, int toY) {
    return GridPoint{toX, toY} - GridPoint{fromX, fromY};
}

template <class Self>
int64_t Steps(Self&, int x1, int y1, int x2, int y2) {
    return StepsOver(Offset(x1, y1, x2, y2));
}

template <class Self>
double Beeline(Self&, int x1, int y1, int x2, int y2) {
    const GridPoint offset = Offset(x1, y1, x2, y2);
    return std::hypot(offset.x, offset.y);
}

template <auto Field>
void AddSearchField(TypeBuilder<Item>& builder, const char* name) {
    using Value = std::remove_reference_t<decltype(Item::SearchFields().*Field)>;
    const auto set = [](Item& cell, Value value) {
        Item::SearchFields fields = cell.Search();
        fields.*Field = value;
        cell.SetSearch(fields);
    };
    builder.Property(
        name, [](Item& cell) -> Value { return cell.Search().*Field; }, set);
}

void AddSearchFields(TypeBuilder<Item> builder) {
    using Fields = Item::SearchFields;
    AddSearchField<&Fields::nodeIndex>(builder, "nodeIndex");
    AddSearchField<&Fields::isInOpen>(builder, "isInOpen");
    AddSearchField<&Fields::isInClose>(builder, "isInClose");
    AddSearchField<&Fields::CostG>(builder, "CostG");
    AddSearchField<&Fields::CostH>(builder, "CostH");
    builder.Property("PreviousNode", &Item::PreviousNode, &Item::SetPreviousNode)
        .Property("CostF", [](Item& cell) -> uint16_t { return cell.Search().CostG + cell.Search().CostH; })
        .Method("Reset", [](Item& cell) { cell.Reset(); })
        .Method(
            "Reset", [](Item& cell, const Cell& previous) { cell.Reset(previous); }, "previous")
        .Method(
            "Reset", [](Item& cell, Vector2 at, const Cell& previous) { cell.Reset(at, previous); }, "location",
            "previous");
}

void RegisterCells(Registry& types) {
    using enum Direction;
    types.Enum<Direction>("Direction", {{"INVALID", INVALID},
                                        {"UP", UP},
                                        {"RIGHT_UP", RIGHT_UP},
                                        {"RIGHT", RIGHT},
                                        {"RIGHT_DOWN", RIGHT_DOWN},
                                        {"DOWN", DOWN},
                                        {"LEFT_DOWN", LEFT_DOWN},
                                        {"LEFT", LEFT},
                                        {"LEFT_UP", LEFT_UP},
                                        {"TOTAL", TOTAL}});
    types.Enum<Mask>(
        "MaskType",
        {{"Normal", Mask::Normal}, {"Player_Block", Mask::Player_Block}, {"Block", Mask::Block}, {"Mine", Mask::Mine}});
    types.Class<V2>("V2")
        .Constructor<uint16_t, uint16_t>("x", "y")
        .Function("ConvertToV2OneUse", &V2::ConvertToV2OneUse, "v")
        .Property("x", &V2::x)
        .Property("y", &V2::y);
    types.Class<Item>("MapGridItem")
        .Constructor<>()
        .Constructor<int, int, uint16_t, uint16_t, Vector3>("mapId", "value", "x", "y", "position")
        .Function("SwitchToType", &Item::SwitchToType, "value")
        .Property("x", &Item::x, Scripts::ReadOnly)
        .Property("y", &Item::y, Scripts::ReadOnly)
        .Property("isSafe", &Item::isSafe, Scripts::ReadOnly)
        .Property("mapId", &Item::mapId, Scripts::ReadOnly)
        .Property("h", [](Item& cell) { return cell.Position.y; })
        .Property("Type", &Item::GetType, &Item::SetType)
        .Property("Value", &Item::Value, &Item::SetValue)
        .Property("Position", &Item::Position)
        .Method("MapGridItemInit", &Item::MapGridItemInit, "mapId", "value", "x", "y", "position")
        .Method("TileDistance", &Item::TileDistance, "to")
        .Method("IsInLine", &Item::IsInLine, "to")
        .Method("SkillLine", &Item::SkillLine, "to", "range", "straight")
        .Method("Distance", &Item::Distance, "to")
        .Method("PositionDistance", &Item::PositionDistance, "t")
        .Method("SetPosition", &Item::SetPosition, "t")
        .Method("UpdatePosition", &Item::UpdatePosition, "maxStep", "t")
        .Method("UpdatePushBackPosition", &Item::UpdatePushBackPosition, "passTime", "totalTime", "t", "next")
        .Method("UpdateBeatBackPosition", &Item::UpdateBeatBackPosition, "factor", "t")
        .Method("UpdateBeatBackAnim", &Item::UpdateBeatBackAnim, "duration", "t", "to")
        .Method("GetGridKey", &Item::GetGridKey);
    AddSearchFields(types.Extend<Item>());
}

/// What `MapGrid` and `Map` both answer, in the same way.
template <class Self>
void AddLookups(TypeBuilder<Self> builder) {
    const auto lookUp = [](Self&, int x, int y, Cell& cell) {
        cell = Grid().GetItem(GridPoint{x, y});
        return Grid().Contains({x, y});
    };
    builder.StaticProperty("Instance", &Self::Instance)
        .Method(
            "GetItem",
            [](Self&, int x, int y) {
                return Grid().GetItem(GridPoint{x, y});
            },
            "x", "y")
        .Method("GetItem", lookUp, "x", "y", "cell")
        .Method(
            "GetItem", [](Self&, int key) { return Grid().GetItem(key); }, "key")
        .Method(
            "GetItem", [](Self&, Vector3 world) { return Grid().GetItem(world); }, "world")
        .Method(
            "Vector3ToGrid", [](Self&, Vector3 world) { return Grid().Vector3ToGrid(world); }, "world")
        .Method(
            "tileToPixel", [](Self&, int x, int y) { return MapGrid::tileToPixel(x, y); }, "x", "y")
        .Method("pixelToTile", &Self::pixelToTile, "px", "py")
        .Method(
            "GetNext", [](Self&, int dir, const Cell& from) { return Grid().GetNext(Direction(dir), from); }, "dir",
            "from")
        .Method(
            "GetNextXY",
            [](Self&, int dir, Item* from, int& x, int& y) { Grid().GetNextXY(Direction(dir), from, x, y); }, "dir",
            "from", "x", "y")
        .Method(
            "GetDirectionNextItem",
            [](Self&, int dir, const Cell& from, int step) {
                return Grid().GetDirectionNextItem(Direction(dir), from, step);
            },
            "dir", "from", "step");
}

void RegisterMapGrid(Registry& types) {
    const auto load = [](MapGrid& grid, int widthPixel, int, int mapId, ByteView mapBytes, std::optional<ByteView>) {
        grid.RestMapGrid(widthPixel, mapId, mapBytes);
    };
    AddLookups(types.Class<MapGrid>("MapGrid"));
    types.Extend<MapGrid>()
        .Property("Length", &MapGrid::Length)
        .Property("Width", &MapGrid::Width)
        .Property("Height", &MapGrid::Height)
        .Property("OffsetX", &MapGrid::OffsetX)
        .Property("OffsetZ", &MapGrid::OffsetZ)
        .Property("map_Id", &MapGrid::map_Id)
        .Method("RestMapGrid", load, "widthPixel", "heightPixel", "mapId", "mapBytes", "heightBytes")
        .Method(
            "AddrBlock", [](MapGrid& grid, Item* cell) { return grid.SetMask(cell, Mask::Block); }, "cell")
        .Method(
            "RemoverBlock", [](MapGrid& grid, Item* cell, Mask mask) { grid.SetMask(cell, mask); }, "cell", "mask")
        .Method("tileDistance", &Steps<MapGrid>, "x1", "y1", "x2", "y2")
        .RunsNoScripts()
        .Method("tileDistanceReal", &Beeline<MapGrid>, "x1", "y1", "x2", "y2")
        .RunsNoScripts()
        .Method("ResetUnwalkables", [](MapGrid&) {})
        .Method(
            "GetPath",
            [](MapGrid& grid, Vector2 start, Vector2 end, Cells& route) { route = grid.GetPath(start, end); }, "start",
            "finish", "route");
}

void AddRelations(TypeBuilder<Map> builder) {
    const auto between = [](Map&, Item& from, Item& to) { return DirectionOf(to.Point() - from.Point()); };
    // The arithmetic of places, which scripts call often, is called from compiled scripts without leaving them.
    builder.Method("TileDistance", &Steps<Map>, "x1", "y1", "x2", "y2")
        .RunsNoScripts()
        .Method("SkillDistance", &Steps<Map>, "x1", "y1", "x2", "y2")
        .RunsNoScripts()
        .Method("RealDistance", &Beeline<Map>, "x1", "y1", "x2", "y2")
        .RunsNoScripts()
        .Method(
            "GetGridItemDistance", [](Map&, Item& from, Item& to) { return from.TileDistance(to); }, "from", "to")
        .Method(
            "IsInLine", [](Map&, int sx, int sy, int tx, int ty) { return IsStraight(Offset(sx, sy, tx, ty)); }, "sx",
            "sy", "tx", "ty")
        .RunsNoScripts()
        .Method(
            "IsEqualMapGrid", [](Map&, const Cell& a, const Cell& b) { return SamePlace(a, b); }, "a", "b")
        .Method(
            "GetDirection", [](Map&, int fx, int fy, int tx, int ty) { return DirectionOf(Offset(fx, fy, tx, ty)); },
            "fx", "fy", "tx", "ty")
        .Method("GetDirection", between, "from", "to")
        .Method("GetDirection1", between, "from", "to")
        .Method(
            "GetOffsetXByDir", [](Map&, int dir) { return StepOf(dir).x; }, "dir")
        .RunsNoScripts()
        .Method(
            "GetRoateDirToPos",
            [](Map&, int dir, int cx, int cy, int tx, int ty) {
                return Map::GetRoateDirToPos(dir, Offset(cx, cy, tx, ty));
            },
            "dir", "cx", "cy", "tx", "ty")
        .RunsNoScripts();
}

void RegisterMap(Registry& types) {
    const auto findMine = [](Map& map, int x, int y, int direction, int dist, Cell& cell) {
        cell = map.getAroundCanMineTile({x, y}, direction, dist);
        return cell != nullptr;
    };
    AddLookups(types.Class<Map>("Map"));
    AddRelations(types.Extend<Map>());
    types.Extend<Map>()
        .StaticProperty("velocity", &Map::velocity)
        .Function("CreatMapGridList", [] { return Cells(); })
        .Property("CurMapLength", [](Map&) { return Grid().Length(); })
        .Method(
            "IsWalkable",
            [](Map&, int x, int y) {
                return Grid().IsWalkable({x, y});
            },
            "x", "y")
        .Method(
            "IsWalkable", [](Map&, Item* cell) { return cell && cell->IsWalkable(); }, "cell")
        .Method(
            "isMine",
            [](Map& map, int x, int y) {
                return map.isMine({x, y});
            },
            "x", "y")
        .Method(
            "getAroundTile",
            [](Map&, int x, int y, int dir, int dist) {
                return Grid().GetItem(GridPoint{x, y} + StepOf(dir) * dist);
            },
            "x", "y", "dir", "dist")
        .Method(
            "GetTargetGroundGrid",
            [](Map& map, int len, int x, int y) {
                return map.GetTargetGroundGrid(len, {x, y});
            },
            "len", "x", "y")
        .Method("GetTargetRoundGrid", &Map::GetTargetRoundGrid, "len", "target", "cells")
        .Method("getAroundCanMineTile", findMine, "x", "y", "direction", "dist", "cell")
        .Method(
            "GetNearCanMoveLct",
            [](Map& map, int x, int y, int radius) {
                return map.GetNearCanMoveLct({x, y}, radius);
            },
            "x", "y", "radius")
        .Method(
            "AddBlock", [](Map&, Item* cell) { return Grid().SetMask(cell, Mask::Block); }, "cell")
        .Method(
            "RemoveBlock", [](Map&, Item* cell) { Grid().SetMask(cell, Mask::Normal); }, "cell")
        .Method("GetPath", &Map::GetPath, "start", "target", "route")
        .Method("SetMainCameraPos", &Map::SetMainCameraPos, "target", "xOffset", "yOffset", "zOffset", "lerp", "smooth")
        .Method("SetMapPointItemPosition", &Map::SetMapPointItemPosition, "scaleX", "scaleY", "miniMapTH", "brinkW",
                "brinkH", "x", "y", "item", "cell");
}

}  // namespace

void RegisterGridTypes(Registry& types) {
    RegisterCells(types);
    RegisterMapGrid(types);
    RegisterMap(types);
    RegisterMovementTypes(types);
}

}  // namespace tamrel
