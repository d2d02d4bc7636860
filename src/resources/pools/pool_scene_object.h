#pragma once

#include <deque>
#include <list>

#include "resources/pools/asset_bundle_object.h"

namespace tamrel {

class SceneObjectPoolLua;

/// The bridged component of a new copy of the template. Null when it has none, or its script destroyed it on waking.
BridgingClass* CloneBridged(const SceneObject& original);

/// The copies of one template. It holds the template's bundle until the last copy has been destroyed. Taking a copy
/// and giving it back cost the same however many there are.
class PoolSceneObject final : public Shared, public InstancePool {
public:
    PoolSceneObject(std::shared_ptr<AssetBundleObject> bundleObject, std::string templateName)
        : templateName(std::move(templateName)),
          path(bundleObject->path_p),
          templateBundleObject(std::move(bundleObject)) {}

    const std::string templateName, path;

    /// Starts loading the template.
    void Init();

    /// It has let go of its bundle, and serves nobody any more.
    bool Ended() const { return !templateBundleObject; }

    void AddLuaCallback(std::shared_ptr<SceneObjectPoolLua> request);
    size_t Count() const { return luaCallBack.size(); }

    /// Serves the oldest request.
    void CallBack();

    /// The copy that was given back first, or else a new one. Null while there is no template.
    BridgingClass* Get();

    void PutPool(BridgingClass& instance) override;
    void DeletePool(BridgingClass& instance) override;

    /// Destroys the bridged component of every copy in use, and drops the requests. Parked copies go in their own time.
    void Clear();

private:
    struct Instance {
        Ref<BridgingClass> component;
        int id;
        bool parked = false;
    };
    using Instances = std::list<Instance>;

    void ABLoadFinish(AssetBundleObject& bundleObject);
    void TemplateLoadFinish(Object* asset);
    BridgingClass* TakeParked();
    BridgingClass* MakeCopy();
    void Move(Instances::iterator instance, bool parked);
    Instances& ListOf(bool parked) { return parked ? notUseList : useList; }

    std::shared_ptr<AssetBundleObject> templateBundleObject;
    Ref<SceneObject> original;
    Instances useList, notUseList;
    std::unordered_map<int, Instances::iterator> instlist;  ///< By the component's id.
    std::deque<std::shared_ptr<SceneObjectPoolLua>> luaCallBack;
};

}  // namespace tamrel
