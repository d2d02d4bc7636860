#include "core/bridges/bridging_lua_file.h"

#include "core/bridges/placement.h"
#include "core/lua/my_lua_client.h"

namespace tamrel {

LuaTable BridgingLuaFile::GetLuaTable() {
    if (luaTable) return luaTable;
    luaTable = MyLuaClient::NewInstance(luaFileName, Owner().Path());
    LuaTableFinish();
    return luaTable;
}

void BridgingLuaFile::SetPosAndParent(Vector3 pos, int type, Transform* tf, bool worldPositionStays, bool ResetNull) {
    Place(GetTransform(), pos, type, tf, worldPositionStays, ResetNull);
}

void BridgingLuaFile::OnDestroy() {
    LuaTableExtend::CallSelf(luaTable, "ClearMySelf");
    OnDelete();
}

}  // namespace tamrel
