#pragma once

#include "resources/pools/asset_bundle_object.h"

namespace tamrel {

/// A script's hold on a bundle, through which it asks for assets. They stay loaded until `PutPool`.
class EngineAssetObject final : public Shared {
public:
    void Init(std::shared_ptr<AssetBundleObject> bundleObject);

    /// The answer is `table:function(asset)`, with nil for a missing asset. A later call redirects the answers that
    /// are still to come.
    void AddFinish(std::string name, const TypeInfo* type, LuaTable table, std::string function);

    void PutPool();

private:
    void GetObjectFinish(Object* asset);

    LuaTable luaTable;
    std::string funcName;
    std::shared_ptr<AssetBundleObject> loadObject;
};

/// A component's hold on one asset, which stays loaded until `PutPool`, even when the component drops the handle.
class EngineAssetObjectCallBackD final : public Shared {
public:
    /// The callback runs once, possibly before this returns; never for a missing asset, and never after `PutPool`.
    template <class T>
    void Init(const std::string& path, const std::string& name, Callback<void(T&)> callback) {
        Start(path, name, kValueType<T*>.Registered(), [callback = std::move(callback)](Object* asset) {
            if (callback) callback(static_cast<T&>(*asset));
        });
    }

    /// As `Init`, but when the bundle holds an asset of that name that is no T, the callback runs with null.
    template <class T>
    void InitOrNone(const std::string& path, const std::string& name, Callback<void(T*)> callback) {
        answersOtherTypes = true;
        Start(path, name, kValueType<T*>.Registered(), [callback = std::move(callback)](Object* asset) {
            if (callback) callback(static_cast<T*>(asset));
        });
    }

    /// Releases the handle, if there is one, and puts a new one for this asset in its place.
    template <class T>
    static void Replace(std::shared_ptr<EngineAssetObjectCallBackD>& handle, const std::string& path,
                        const std::string& name, Callback<void(T&)> callback) {
        Release(handle);
        const std::shared_ptr<EngineAssetObjectCallBackD> fresh = handle =
            std::make_shared<EngineAssetObjectCallBackD>();
        fresh->Init<T>(path, name, std::move(callback));
    }

    /// Releases and forgets the handle, if there is one.
    static void Release(std::shared_ptr<EngineAssetObjectCallBackD>& handle);

    /// Lets go of the bundle: now, or when a load that is running ends.
    void PutPool();

    /// Lets go of the bundle now.
    void DeleteRef();

private:
    void Start(const std::string& path, std::string name, const TypeInfo& type, AssetBundleObject::Receiver callback);
    void OnBundleReady(AssetBundleObject& bundleObject);
    void GetObjectFinish(Object* asset);

    std::string assetName;
    const TypeInfo* assetType = nullptr;
    AssetBundleObject::Receiver callBack;
    std::shared_ptr<AssetBundleObject> loadObject;
    bool overAsset = false;  ///< Released by its owner.
    bool overLoad = false;
    bool answersOtherTypes = false;
};

}  // namespace tamrel
