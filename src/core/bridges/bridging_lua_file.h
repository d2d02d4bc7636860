#pragma once

#include "core/lua/lua_table_extend.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

/// A light bridge: its table is built when it is asked for, has nothing stored in it, and hears only "OnEnable",
/// "OnDisable" and "ClearMySelf".
class BridgingLuaFile : public Component {
public:
    std::string luaFileName;

    LuaTable GetLuaTable();

    /// Bypasses the table's metatable.
    template <class T>
    void SetTableObject(std::string_view key, const T& obj) const {
        luaTable.RawSet(key, obj);
    }

    int GetSceneObjectHashCode() const { return Owner().Id(); }

    /// See `Place`.
    void SetPosAndParent(Vector3 pos, int type, Transform* tf, bool worldPositionStays, bool ResetNull);

protected:
    /// After every attempt to build the table, also one that gave none.
    virtual void LuaTableFinish() {}

    /// During destruction, after the table's "ClearMySelf".
    virtual void OnDelete() {}

private:
    void OnEnable() override { LuaTableExtend::CallSelf(luaTable, "OnEnable"); }
    void OnDisable() override { LuaTableExtend::CallSelf(luaTable, "OnDisable"); }
    void OnDestroy() override;

    LuaTable luaTable;
};

}  // namespace tamrel
