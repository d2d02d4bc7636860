#include "core/bridges/bridging_class.h"

#include "core/bridges/placement.h"
#include "core/game_root.h"
#include "core/lua/my_lua_client.h"

namespace tamrel {
namespace {

constexpr std::string_view kDeleteCall = "DeleteSelf";

}  // namespace

LuaTable BridgingClass::CreateLuaTable(std::string fileNamePath) {
    _luaFilePath = std::move(fileNamePath);
    InitLua();
    return luaTable;
}

void BridgingClass::InitLua() {
    if (!luaTable && NewTable(false)) SetLuaTable(luaTable);
}

LuaTable BridgingClass::NewTable(bool isNamePath) {
    if (luaTable) return luaTable;
    if (isNamePath) _luaFilePath = luaFileName;
    luaTable = MyLuaClient::NewInstance(_luaFilePath, Owner().Path());
    return luaTable;
}

void BridgingClass::SetLuaTable(LuaTable table) {
    if (!table) throw Error("\"{}\" cannot be bound to a table that is absent", Owner().Path());
    luaTable = std::move(table);
    for (const OutletInfo& outlet : OutletInfos) luaTable.RawSet(outlet.Name, outlet.componentType);
    luaTable.RawSet(MyConstDataName::TRANSFORM, GetTransform());
    luaTable.RawSet(MyConstDataName::SCENEOBJECT, Owner());
    CallFuncLua("SetUpdateEventActive", Owner().ActiveSelf());
    CallFuncLua("OnAwake", Owner().ActiveSelf());
    if (Alive()) LuaTableFinish();
}

void BridgingClass::SetPosAndParent(Vector3 pos, int type, Transform* tf, bool worldPositionStays, bool ResetNull) {
    Place(GetTransform(), pos, type, tf, worldPositionStays, ResetNull);
}

void BridgingClass::Park(Vector3 position) {
    if (!GameRoot::poolObject) throw Error("\"{}\" cannot be parked: there is no pool root", Owner().Path());
    SetPosAndParent(position, 1, &GameRoot::poolObject->GetTransform(), false, true);
}

void BridgingClass::SetTopPos() {
    Park({});
}

void BridgingClass::PutSceneObject(bool /*resetPos*/) {
    Park(TopPos);
    // Its "OnDisable" may have destroyed it, and the pool has then been told so.
    if (!Alive()) return;

    if (poolSceneObject)
        poolSceneObject->PutPool(*this);
    else
        Log(LogLevel::Info, Owner().name);
    if (bundleObject) bundleObject->DeleteRef(this, true);
    OnPoolEvent();
}

void BridgingClass::DeleteAfter(double seconds) {
    StopDelete();
    CallAfter(kDeleteCall, seconds, [this] { DeleteSelf(); });
}

void BridgingClass::StopDelete() {
    CancelCalls(kDeleteCall);
}

void BridgingClass::Awake() {
    CreateLuaTable(luaFileName);
}

void BridgingClass::OnEnable() {
    CallFuncLua("OnEnable");
    CallFuncLua("SetUpdateEventActive", true);
}

void BridgingClass::OnDisable() {
    CallFuncLua("SetUpdateEventActive", false);
    CallFuncLua("OnDisable");
}

void BridgingClass::OnDestroy() {
    Guard([&] {
        CallFuncLua("ClearMySelf");
        OnDelete();
        if (bundleObject) bundleObject->DeleteRef(this, true);
        if (poolSceneObject) poolSceneObject->DeletePool(*this);
        OutletInfos.clear();
        luaTable = {};
        luaFileName.clear();
        _luaFilePath.clear();
    });
}

}  // namespace tamrel
