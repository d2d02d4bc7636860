#pragma once

#include <unordered_set>

#include "resources/pools/asset_bundle_object.h"

namespace tamrel {

/// One asset that several users share. A subclass says how it is loaded, and what happens when the last user leaves.
class AssetPoolRoot : public Shared {
public:
    using Listener = Callback<void(AssetPoolRoot&)>;

    /// Holds the bundle, and has the asset loaded once that is ready.
    void Init(std::string bundlePath, std::string assetName);

    void AddRef(const Reflected& user) { refObj.insert(&user); }
    void RemoveRef(const Reflected& user);

    /// Runs at once when the asset has been delivered.
    void AddFinish(const Listener& callback);
    void RemoveFinish(const Listener& callback) { listAction.Remove(callback); }

    /// Counts this frame off `CondtionTime`, and tells whether that has run out.
    bool CheckPoolDeleteCondtion();

    /// Lets go of the bundle. `Init` may follow.
    void DeleteLoadAsset();

protected:
    virtual void DeleteEvent() {}
    virtual void AssetLoadCallBack(Object* /*asset*/) {}

    /// The bundle is ready: load the asset, with `ObjectLoadFinish` as the receiver.
    virtual void AssetFinish(AssetBundleObject& /*bundleObject*/) {}

    /// The last user has left.
    virtual void PutPoolAsset() {}

    void ObjectLoadFinish(Object* asset);

    float CondtionTime = 0;  ///< In seconds.
    std::string abapath, loadName;

private:
    Event<AssetPoolRoot&> listAction;
    std::unordered_set<const Reflected*> refObj;
    bool isDone = false;
    std::shared_ptr<AssetBundleObject> assetBundleObject;
};

}  // namespace tamrel
