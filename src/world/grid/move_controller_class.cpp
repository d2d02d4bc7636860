/*
 * Walks an entity along `path` one cell at a time and reports each step to its Lua table. `Tick`
 * begins a step through `MoveToNext`, moves the transform through `Advance`, and lets `MoveEnd`
 * finish on arrival. During a step `CurGrid` is the cell being left, while `NextGrid` is the one
 * being entered and stays at the front of the path until `MoveEnd` drops it. The other methods
 * mostly rewrite the path or stop the movement, and must respect that front cell while `IsMoveing`
 * is set.
 */
#include "world/grid/move_controller_class.h"

#include "engine/scene/transform.h"
#include "world/grid/map.h"

namespace tamrel {
namespace {

constexpr float kWalkingFactor = 0.7f;
constexpr int kWidestSidestep = 5;

// Gives `INVALID` when both are at the same place.
Direction Between(const MapGridItem& from, const MapGridItem& to) {
    return DirectionOf(to.Point() - from.Point());
}

}  // namespace

void MoveControllerClass::Awake() {
    // Keeps a model that `SetLuaTable` has already supplied.
    if (!FBXModelNode && GetTransform().ChildCount() > 0) FBXModelNode = GetTransform().Child(0);
}

void MoveControllerClass::SetLuaTable(LuaTable table, Transform* modelNode) {
    self = std::move(table);
    FBXModelNode = modelNode;
}

// Both are seconds per step rather than speeds; `TimeStep` divides the distance by them.
void MoveControllerClass::SetMoveSpeed(float normal, float knocked) {
    NormalSpeed = normal;
    KonckedSpeed = knocked;
}

std::optional<Cells> MoveControllerClass::PathList() const {
    // `hasList` tells a missing list from an empty one, while `path` itself can be used either
    // way.
    return hasList ? std::optional(path) : std::nullopt;
}

void MoveControllerClass::SetPathList(const std::optional<Cells>& list) {
    hasList = list.has_value();
    path = list.value_or(Cells());
}

void MoveControllerClass::InsertPathPoint(Cell cell) {
    hasList = true;
    path->push_back(std::move(cell));
}

void MoveControllerClass::SetGrid(int x, int y) {
    CurGrid = MapGrid::Instance().GetItem(GridPoint{x, y});
    if (!CurGrid) return;
    path->clear();
    IsMoveing = false;
    // Without this, later steps and routes would still start from the old target.
    NextGrid = CurGrid;
    CurGrid->SetPosition(&GetTransform());
}

void MoveControllerClass::InstancePos(int x, int y) {
    const Cell cell = MapGrid::Instance().GetItem(GridPoint{x, y});
    if (!cell) return;
    // Both must be set before the stop, which puts the transform on `NextGrid`.
    CurGrid = NextGrid = cell;
    FroceStopMove();
}

void MoveControllerClass::Tick(const Frame& frame) {
    // Counts down even when there is no path to walk, and fires once, as the timer is then no
    // longer above 0.
    if (animlength > 0 && (animlength -= frame.unscaledDelta) <= 0) self.CallMethod("OnPlayNextAnim", nextAnimNam);
    if (!Running() || path->empty() || !isCanEnterMove) return;
    if (!IsMoveing) MoveToNext();
    // Asked again because `MoveToNext` may have run script code in between.
    if (Running() && NextGrid) Advance(frame.delta);
}

void MoveControllerClass::Advance(float seconds) {
    Transform& transform = GetTransform();
    // Arrival is tested before moving, so a step ends on the tick after the one that brought the
    // transform close enough. With no speed set, the transform jumps to the cell first.
    if (NextGrid->PositionDistance(&transform) < kArrivalDistance)
        MoveEnd();
    else if (speed)
        NextGrid->UpdatePosition(*speed * seconds, &transform);
    else
        NextGrid->SetPosition(&transform);
}

void MoveControllerClass::MoveToNext() {
    if (path->empty() || !CurGrid) return;
    // A route may begin with the cell the entity stands on, which would make a step of no length.
    if (SamePlace(path->front(), CurGrid) || SamePlace(path->front(), NextGrid)) RemoveGrid(0);
    if (path->empty()) return;

    IsMoveing = true;
    const Cell next = path->front();
    // Somebody knocked back keeps facing the way they did, whereas a dash of their own turns them.
    if (next && !IsKnocked) NextDirection = RealityMoveDir = Between(*CurGrid, *next);
    // The step then ends where the entity stands, which drops the cell from the path.
    if (!next || !next->IsWalkable()) return;

    NextGrid = next;
    CurDirection = NextDirection;
    self.CallMethod("OnMoveBegin", next->x, next->y, NextDirection, path, IsRuning);
    // Comes after `OnMoveBegin`, so a speed that the script sets there already counts for this
    // step.
    TimeStep();
    ClearAnim();
}

void MoveControllerClass::TimeStep() {
    const bool dashing = IsKnocking || IsKnocked;
    const float seconds = dashing ? KonckedSpeed : NormalSpeed;
    const float distance = CurGrid && NextGrid ? CurGrid->Distance(*NextGrid) : 0;
    speed.reset();
    // Over 2 units with 0.5 seconds, running gives 4 units a second and walking 2.8. At 0 seconds
    // or less the speed stays unset, which makes `Advance` jump.
    if (seconds > 0) speed = distance / seconds * (dashing || IsRuning ? 1 : kWalkingFactor);
}

void MoveControllerClass::MoveEnd() {
    IsMoveing = false;
    CurGrid = NextGrid;
    CurGrid->SetPosition(&GetTransform());
    RemoveGrid(0);
    // A dash ends only with the last cell of the path, so its flags outlast the steps in between.
    if (path->empty()) {
        IsKnocked = IsKnocking = false;
        TargetGrid = nullptr;
    }
    // Called last, so the script sees the finished step and can queue a new path.
    self.CallMethod("OnMoveEnd", static_cast<int>(path->size()), CurGrid, path);
}

void MoveControllerClass::OnStartMove(bool canEnterMove) {
    isCanEnterMove = canEnterMove;
    // The step begins even when `canEnterMove` is false, but `Tick` does not advance it until that
    // changes.
    if (!IsMoveing) MoveToNext();
}

void MoveControllerClass::StopMove() {
    KeepFirstStep();
    ClearAnim();
}

void MoveControllerClass::FroceStopMove() {
    // Has to be emptied first, so that `OnExitMove` puts the entity on `NextGrid` instead of
    // merely trimming the path.
    path->clear();
    OnExitMove();
    ClearAnim();
}

void MoveControllerClass::OnExitMove() {
    IsKnocked = IsKnocking = IsMoveing = false;
    IsRuning = true;
    TargetGrid = nullptr;
    if (!path->empty()) return StopMove();
    if (!NextGrid) return;
    CurGrid = NextGrid;
    CurGrid->SetPosition(&GetTransform());
    CurDirection = NextDirection;
}

void MoveControllerClass::KeepFirstStep() {
    if (path->size() > 1) path->resize(1);
}

void MoveControllerClass::RemoveGrid(int index) {
    // An index outside the path is ignored, so callers need not check for an empty one.
    if (index >= 0 && index < std::ssize(*path)) path->erase(path->begin() + index);
}

// Keeps the first step and replaces what follows: A, B, C with D inserted becomes A, D.
void MoveControllerClass::MoveingInsertPosition(Cell cell) {
    KeepFirstStep();
    InsertPathPoint(std::move(cell));
}

bool MoveControllerClass::SetOnNextStepPath(const Cell& next) {
    if (!next || !CurGrid || SamePlace(next, CurGrid) || (!path->empty() && SamePlace(next, path->front())))
        return false;
    NextDirection = Between(*CurGrid, *next);
    InsertPathPoint(next);
    return true;
}

bool MoveControllerClass::GetNearCanMoveLct(const MapGridItem* target) {
    if (!target) return false;
    path->clear();
    // Widens the square until it holds a free cell. The path is already cleared by then, even if
    // nothing is found or the chosen cell is the one the entity stands on.
    for (int radius = 1; radius <= kWidestSidestep; ++radius)
        if (const Cell cell = Map::Instance().GetNearCanMoveLct(target->Point(), radius))
            return SetOnNextStepPath(cell);
    return false;
}

bool MoveControllerClass::SetAutoPathStep(const Cell& target, bool overlap) {
    if (!target || !NextGrid || !CurGrid) return false;
    const bool stepWasPending = !path->empty();
    path->clear();
    if (SamePlace(target, NextGrid)) {
        // The entity is already there or on its way, so at most the unfinished step is put back,
        // and false means that no new route was made.
        if (stepWasPending || !SamePlace(CurGrid, NextGrid)) InsertPathPoint(NextGrid);
        return false;
    }
    hasList = true;
    if (!Map::Instance().GetPath(*NextGrid, *target, path)) return false;
    // The route starts at `NextGrid`. With a step pending, that first cell stands for the step and
    // `MoveEnd` drops it later; otherwise the entity is already on it.
    if (!stepWasPending) RemoveGrid(0);
    // Stops one cell short of the target: from A to D at rest, A, B, C, D becomes B, C. A single
    // remaining cell is kept.
    if (!overlap && path->size() >= 2) path->pop_back();
    TargetGrid = target;
    return true;
}

void MoveControllerClass::JoyMoveEvent(int dir) {
    // Leaves the first step in place, so the stick picks a new direction only once that step is
    // done.
    if (path->size() > 1) StopMove();
    if (path->empty()) FindNextGrid(dir);
}

bool MoveControllerClass::TryStep(int direction) {
    Cell next = MapGrid::Instance().GetNext(static_cast<Direction>(direction), CurGrid);
    if (!next || !next->IsWalkable()) return false;
    InsertPathPoint(std::move(next));
    return true;
}

void MoveControllerClass::FindNextGrid(int joyStickDir) {
    // Tries the stick's direction, then straight on, then the slides. A stick that points onward
    // is skipped at first because the second try covers it; -1 stands for no direction.
    const int onward = static_cast<int>(NextDirection);
    if (!CurGrid || (joyStickDir != -1 && joyStickDir != onward && TryStep(joyStickDir))) return;
    if (!MapGrid::Instance().Contains(CurGrid->Point() + StepOf(onward)) || TryStep(onward)) return;
    // Comes out as -1 for RIGHT_UP and LEFT_DOWN and as +1 for the other six. Blocked going UP
    // (0), the tries are 1, 7 and 2; going RIGHT_UP (1), they are 0, 2 and 7.
    const int turn = Map::GetRoateDirToPos(onward, StepOf(onward));
    for (const int slide : {turn, -turn, 2 * turn})
        if (TryStep((onward + slide) & (kDirections - 1))) return;
}

bool MoveControllerClass::Dash(GridPoint to, bool knockedBack) {
    Cell cell = MapGrid::Instance().GetItem(to);
    // Checked before stopping, so a refused dash leaves the current movement alone.
    if (!cell || !CurGrid || !(CurGrid->Distance(*cell) > 0)) return false;
    // Clears both dash flags, so they must be set afterwards.
    FroceStopMove();
    IsKnocked = knockedBack;
    IsKnocking = !knockedBack;
    isCanEnterMove = true;
    // The whole way is one step, however far it is, and so takes `KonckedSpeed` seconds.
    InsertPathPoint(std::move(cell));
    return true;
}

bool MoveControllerClass::SetAttackDirector(const MapGridItem* target) {
    if (!target || !CurGrid || Between(*CurGrid, *target) == CurDirection) return false;
    CurDirection = NextDirection = Between(*CurGrid, *target);
    return true;
}

void MoveControllerClass::SetTalkNPCDirector(const MapGridItem* target) const {
    if (!target || !CurGrid || !FBXModelNode) return;
    // Turns only the model and leaves the directions used for moving as they are. DOWN (4) gives 4
    // * 45 - 180 = 0 degrees, RIGHT (2) gives -90.
    FBXModelNode->SetLocalEulerAngles({0, static_cast<int>(Between(*CurGrid, *target)) * 45 - 180, 0});
}

// Only notes the name; `Tick` hands it to the script when the time is up. A later call replaces
// the one waiting, and 0 seconds or less does not fire.
void MoveControllerClass::PlayAnim(float seconds, std::string name) {
    nextAnimNam = std::move(name);
    animlength = seconds;
}

}  // namespace tamrel
