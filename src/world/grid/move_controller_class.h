#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/script/lua_value.h"
#include "world/grid/map_grid_item.h"

namespace tamrel {

/// Walks its object from cell centre to cell centre, and tells the entity's table: "OnMoveBegin" (x, y, direction,
/// path, running), "OnMoveEnd" (steps left, cell, path) and "OnPlayNextAnim" (name).
class MoveControllerClass : public Component {
public:
    static constexpr float kArrivalDistance = 0.05f;

    /// The cells still to walk. The first is the target of the step under way, and stays until that step ends.
    Cells path;

    /// Scripts may take the list away; the controller then has nothing to walk, and the next cell that it is given
    /// starts a list of its own.
    std::optional<Cells> PathList() const;
    void SetPathList(const std::optional<Cells>& list);
    void InsertPathPoint(Cell cell);

    Cell CurGrid;     ///< Where the entity stands, or what it is leaving.
    Cell NextGrid;    ///< Where the step leads; `CurGrid` when standing.
    Cell TargetGrid;  ///< The destination of the last planned path.
    Cell TeleportGrid;
    Direction CurDirection{}, NextDirection{}, RealityMoveDir{};
    bool isCanEnterMove = false;
    bool IsRuning = true;
    bool IsKnocked = false, IsKnocking = false;
    bool useSmooth = false;

    void SetLuaTable(LuaTable table, Transform* modelNode);

    /// The seconds that one step takes when running, and when charging or knocked back.
    void SetMoveSpeed(float normal, float knocked);
    void SetGrid(int x, int y);
    void InstancePos(int x, int y);

    void RemoveGrid(int index);
    void MoveingInsertPosition(Cell cell);
    bool SetOnNextStepPath(const Cell& next);
    bool GetNearCanMoveLct(const MapGridItem* target);

    /// Plans a path. Without `overlap` it ends next to the target.
    bool SetAutoPathStep(const Cell& target, bool overlap);

    void OnStartMove(bool canEnterMove);
    void MoveToNext();

    /// Lets the step under way finish.
    void StopMove();
    void FroceStopMove();
    void OnExitMove();

    void JoyMoveEvent(int dir);

    /// Adds one step: the way that the stick is pushed, or else onward, sliding along what is in the way.
    void FindNextGrid(int joyStickDir);

    bool ChongzhuangMessage(int x, int y) { return Dash({x, y}, false); }
    bool BeChongzhuangMessage(int x, int y) { return Dash({x, y}, true); }

    void SetDirector(int dir) { CurDirection = NextDirection = static_cast<Direction>(dir); }
    bool SetAttackDirector(const MapGridItem* target);
    void SetTalkNPCDirector(const MapGridItem* target) const;

    /// Announces the animation after so many unscaled seconds, unless a step starts or the entity stops first.
    void PlayAnim(float seconds, std::string name);
    void ClearAnim() { PlayAnim(0, "Stand"); }

private:
    void Awake() override;
    void Tick(const Frame& frame) override;

    void Advance(float seconds);
    void MoveEnd();
    void TimeStep();
    void KeepFirstStep();
    bool TryStep(int direction);
    bool Dash(GridPoint to, bool knockedBack);

    LuaTable self;
    bool hasList = true;
    Ref<Transform> FBXModelNode;
    bool IsMoveing = false;
    float NormalSpeed = 0, KonckedSpeed = 0;
    std::optional<float> speed = 0;  ///< World units a second; nothing for a step that takes no time.
    std::string nextAnimNam = "Stand";
    float animlength = 0;
};

}  // namespace tamrel
