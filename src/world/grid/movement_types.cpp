#include "engine/object/type_builder.h"
#include "engine/scene/transform.h"
#include "world/grid/map.h"
#include "world/grid/move_controller_class.h"
#include "world/grid/types.h"

namespace tamrel {
namespace {

using Mover = MoveControllerClass;
using Item = MapGridItem;
using Unused = std::optional<bool>;

// What scripts are told for the distance to, or from, a cell that is not there.
constexpr int kFar = 10'000, kVeryFar = 100'000;

Cell At(int x, int y) {
    return MapGrid::Instance().GetItem(GridPoint{x, y});
}

int StepsTo(const Mover& mover, const Cell& target, int whenAbsent) {
    return mover.CurGrid && target ? mover.CurGrid->TileDistance(*target) : whenAbsent;
}

float DistanceTo(Mover& mover, const Cell& target) {
    return mover.CurGrid && target ? mover.CurGrid->Distance(*target) : kFar;
}

void InsertIfThere(Mover& mover, int x, int y) {
    if (Cell cell = At(x, y)) mover.InsertPathPoint(std::move(cell));
}

void PlaceMarker(Mover& mover, float scaleX, float scaleY, int miniMapTH, float brinkW, float brinkH, int x, int y,
                 Transform& item) {
    if (mover.CurGrid)
        Map::Instance().SetMapPointItemPosition(scaleX, scaleY, miniMapTH, brinkW, brinkH, x, y, item, *mover.CurGrid);
}

void AddState(TypeBuilder<Mover> builder) {
    builder.Property("path", &Mover::PathList, &Mover::SetPathList)
        .Property("PathCount", [](Mover& mover) { return mover.path->size(); })
        .Property("CurGrid", &Mover::CurGrid)
        .Property("NextGrid", &Mover::NextGrid)
        .Property("TargetGrid", &Mover::TargetGrid)
        .Property("TeleportGrid", &Mover::TeleportGrid)
        .Property("IsKnocked", &Mover::IsKnocked)
        .Property("IsKnocking", &Mover::IsKnocking)
        .Property("useSmooth", &Mover::useSmooth)
        .Property("CurDirection", &Mover::CurDirection)
        .Property("NextDirection", &Mover::NextDirection)
        .Property("RealityMoveDir", &Mover::RealityMoveDir)
        .Method("SetLuaTable", &Mover::SetLuaTable, "table", "modelNode")
        .Method("SetMoveSpeed", &Mover::SetMoveSpeed, "normal", "knocked")
        .Method(
            "SetRunState", [](Mover& mover, bool on) { mover.IsRuning = on; }, "running")
        .Method(
            "SetIsCanEnterMoveState", [](Mover& mover, bool on) { mover.isCanEnterMove = on; }, "canEnterMove")
        .Method(
            "SetUseSmooth", [](Mover& mover, bool on) { mover.useSmooth = on; }, "smooth")
        .Method("SetGrid", &Mover::SetGrid, "x", "y")
        .Method("InstancePos", &Mover::InstancePos, "x", "y")
        .Method(
            "SetTeleportGrid", [](Mover& mover, int x, int y) { mover.TeleportGrid = At(x, y); }, "x", "y");
}

void AddPathEditing(TypeBuilder<Mover> builder) {
    builder
        .Method(
            "InsertPathPoint", [](Mover& mover, const Cell& cell) { mover.InsertPathPoint(cell); }, "cell")
        .Method("InsertPathPoint", &InsertIfThere, "x", "y")
        .Method("ResetPath", [](Mover& mover) { mover.path->clear(); })
        .Method("RemoveGrid", &Mover::RemoveGrid, "index")
        .Method("MoveingInsertPosition", &Mover::MoveingInsertPosition, "cell")
        .Method("SetOnNextStepPath", &Mover::SetOnNextStepPath, "next")
        .Method("GetNearCanMoveLct", &Mover::GetNearCanMoveLct, "target")
        .Method("SetAutoPathStep", &Mover::SetAutoPathStep, "target", "overlap")
        .Method(
            "SetAutoPathStep",
            [](Mover& mover, int x, int y, bool overlap) { return mover.SetAutoPathStep(At(x, y), overlap); }, "x", "y",
            "overlap")
        .Method("SetTargetPathStep", [](Mover& mover) { return mover.SetAutoPathStep(mover.TargetGrid, false); });
}

void AddMotion(TypeBuilder<Mover> builder) {
    builder.Method("OnStartMove", &Mover::OnStartMove, "canEnterMove")
        .Method("MoveToNext", &Mover::MoveToNext)
        .Method("StopMove", &Mover::StopMove)
        .Method("FroceStopMove", &Mover::FroceStopMove)
        .Method("OnExitMove", &Mover::OnExitMove)
        .Method(
            "JoyMoveEvent", [](Mover& mover, int dir, Unused) { mover.JoyMoveEvent(dir); }, "dir", "run")
        .Method(
            "FindNextGrid", [](Mover& mover, int dir, Unused) { mover.FindNextGrid(dir); }, "joyStickDir", "run")
        .Method("ChongzhuangMessage", &Mover::ChongzhuangMessage, "x", "y")
        .Method("BeChongzhuangMessage", &Mover::BeChongzhuangMessage, "x", "y")
        .Method(
            "SkillPosChangeMessage", [](Mover& mover, int x, int y) { mover.BeChongzhuangMessage(x, y); }, "x", "y")
        .Method("SetDirector", &Mover::SetDirector, "dir")
        .Method("SetAttackDirector", &Mover::SetAttackDirector, "target")
        .Method("SetTalkNPCDirector", &Mover::SetTalkNPCDirector, "target")
        .Method("PlayAnim", &Mover::PlayAnim, "seconds", "name")
        .Method("ClearAnim", &Mover::ClearAnim)
        .Method("AddBlock",
                [](Mover& mover) { MapGrid::Instance().SetMask(mover.CurGrid.get(), Item::MaskType::Block); })
        .Method("RemoveBlock",
                [](Mover& mover) { MapGrid::Instance().SetMask(mover.CurGrid.get(), Item::MaskType::Normal); });
}

void AddQueries(TypeBuilder<Mover> builder) {
    builder.Method("GetCurDirection", [](Mover& mover) { return mover.CurDirection; })
        .Method(
            "IsEqualGrid",
            [](Mover& mover, int x, int y) {
                return mover.NextGrid && mover.NextGrid->Point() == GridPoint{x, y};
            },
            "x", "y")
        .Method(
            "IsStandItem", [](Mover& mover, const Cell& cell) { return SamePlace(cell, mover.CurGrid); }, "cell")
        .Method(
            "IsInLine", [](Mover& mover, Item& target) { return mover.CurGrid && mover.CurGrid->IsInLine(target); },
            "target")
        .Method(
            "TileDistance", [](Mover& mover, const Cell& target) { return StepsTo(mover, target, kVeryFar); }, "target")
        .Method(
            "TileDistance",
            [](Mover&, int x1, int y1, int x2, int y2) {
                return StepsOver(GridPoint{x2, y2} - GridPoint{x1, y1});
            },
            "x1", "y1", "x2", "y2")
        .Method(
            "TileDistanceEx", [](Mover& mover, int x, int y) { return StepsTo(mover, At(x, y), kFar); }, "x", "y")
        .Method("Distance", &DistanceTo, "target")
        .Method(
            "Distance", [](Mover& mover, int x, int y) { return DistanceTo(mover, At(x, y)); }, "x", "y")
        .Method("GetGridKey", [](Mover& mover) { return mover.CurGrid ? mover.CurGrid->GetGridKey() : 0; })
        .Method("GetMoveEndInterval", [](Mover&) { return Mover::kArrivalDistance; })
        .Method("SetMapPointItemPosition", &PlaceMarker, "scaleX", "scaleY", "miniMapTH", "brinkW", "brinkH", "x", "y",
                "item");
}

}  // namespace

void RegisterMovementTypes(Registry& types) {
    const auto builder = types.Component<Mover>("MoveControllerClass");
    for (const auto add : {AddState, AddPathEditing, AddMotion, AddQueries}) add(builder);
}

}  // namespace tamrel
