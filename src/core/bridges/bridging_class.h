#pragma once

#include "core/lua/lua_table_extend.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

class BridgingClass;

/// Something of a template that its script wants under a name.
struct OutletInfo {
    std::string Name;
    Ref<tamrel::Object> componentType;
    Ref<SceneObject> Object;  ///< For authoring tools only.
};

/// What an instance needs of the pool that made it.
class InstancePool {
public:
    virtual ~InstancePool() = default;

    /// The instance is free again.
    virtual void PutPool(BridgingClass& instance) = 0;

    /// The instance is being destroyed.
    virtual void DeletePool(BridgingClass& instance) = 0;
};

/// What an instance needs of the bundle that it holds a reference on.
class ReferredBundle {
public:
    virtual ~ReferredBundle() = default;

    /// Has no effect for a referrer that holds no reference.
    virtual void DeleteRef(const Reflected* referrer, bool release) = 0;
};

/// Binds a scene object to an instance of a Lua class, and tells that table of the object's life: "OnAwake",
/// "OnEnable", "OnDisable", "SetUpdateEventActive" and "ClearMySelf". Without a table it works all the same.
class BridgingClass : public Component {
public:
    /// Where instances that were put back are parked.
    static inline const Vector3 TopPos{0, 65535, 0};

    bool FillByObjectName = false;  ///< For authoring tools only.
    std::vector<OutletInfo> OutletInfos;
    std::string luaFileName;
    std::shared_ptr<InstancePool> poolSceneObject;
    std::shared_ptr<ReferredBundle> bundleObject;

    // There is never more than one table: what builds one gives the existing table when there is one.
    LuaTable GetLuaTable() { return CreateLuaTable(luaFileName); }
    LuaTable CreateLuaTable(std::string fileNamePath);
    void InitLua();

    /// Builds the table without filling it, from `luaFileName` or else from the path that was used last.
    LuaTable NewTable(bool isNamePath);

    /// Adopts the table, stores the outlets, the transform and the scene object in it, and wakes it.
    void SetLuaTable(LuaTable table);
    void ClearTable() { luaTable = {}; }

    template <class... Args>
    void CallFuncLua(std::string_view name, const Args&... args) const {
        LuaTableExtend::CallSelf(luaTable, name, args...);
    }

    /// Honours the table's metatable.
    template <class T>
    void SetTableObject(std::string_view key, const T& obj) const {
        luaTable.Set(key, obj);
    }

    int GetSceneObjectHashCode() const { return Owner().Id(); }

    /// See `Place`.
    void SetPosAndParent(Vector3 pos, int type, Transform* tf, bool worldPositionStays, bool ResetNull);

    /// Parks the object under the inactive pool root.
    virtual void SetTopPos();

    /// Parks the object, hands it back to its pool, and lets go of its bundle.
    virtual void PutSceneObject(bool resetPos);

    /// Destroys the object after a while, unless `StopDelete` comes first.
    virtual void StartDelete() { DeleteAfter(20); }
    void StopDelete();

    // Scripts call these on any bridged component; models and effects give them a meaning.
    virtual void SetEffectMode(int /*type*/) {}
    virtual void ChangeSpriteController() {}
    virtual void ChangeModelShader(std::string_view /*name*/, std::string_view /*templateName*/) {}
    virtual void EnableShadow(bool /*enable*/, int /*type*/) {}
    virtual void SetMaterialColor(std::string_view /*name*/, Color /*color*/, int /*type*/) {}
    virtual void SetMaterialFloat(std::string_view /*name*/, float /*f*/, int /*type*/) {}
    virtual void SetEnableKeyword(std::string_view /*name*/, bool /*enable*/, int /*type*/) {}
    virtual void ResetPropertyColorDefault(std::string_view /*name*/, int /*type*/) {}
    virtual void ResetPropertyFloatDefault(std::string_view /*name*/, int /*type*/) {}
    virtual void SortingOrderChange(int /*sortingOrder*/) {}
    virtual void LayerChange(int /*layer*/) {}
    virtual void ChangeAnimation(std::string_view /*name*/, float /*norTime*/, bool /*isloopAnim*/) {}
    virtual void ChangeAnimation(std::string_view /*name*/) {}
    virtual void SetSortingOrder(int /*order*/) {}
    virtual void SetSpeedRate(float /*rate*/) {}
    virtual void SetLoop(bool /*isLoop*/) {}
    virtual void SetFloat(std::string_view /*name*/, float /*param*/) {}
    virtual float GetNormalizedTime() { return 0; }
    virtual SceneObject* GetchildNode() { return nullptr; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The last step of `SetLuaTable`.
    virtual void LuaTableFinish() {}

    /// The last step of `PutSceneObject`.
    virtual void OnPoolEvent() {}

    /// During destruction, right after the table's "ClearMySelf".
    virtual void OnDelete() {}

    void DeleteAfter(double seconds);
    void DeleteSelf() { Destroy(&Owner()); }

    LuaTable luaTable;

private:
    void Park(Vector3 position);

    std::string _luaFilePath;
};

class BillBoardBridgingClass : public BridgingClass {};

}  // namespace tamrel
