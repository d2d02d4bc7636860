#pragma once

#include <unordered_map>

#include "base/event.h"
#include "base/text.h"
#include "core/bridges/bridging_class.h"

namespace tamrel {

class AssetBundleHandle;
class LoadRequest;
class PoolSceneObject;
class Sprite;

/// What one requested path stands for: a bundle and the bundles that it depends on. They stay loaded until the last
/// referrer leaves. `EnginePoolMgr::GetAssetBundleObject` makes these.
class AssetBundleObject final : public Shared, public ReferredBundle {
public:
    using Listener = Callback<void(AssetBundleObject&)>;
    using Receiver = Callback<void(Object*)>;

    explicit AssetBundleObject(std::string requestedPath);
    ~AssetBundleObject() override;

    const std::string path_p;  ///< As it was requested.
    const std::string path;    ///< In lower case, with the extension.

    void Init(bool isSync);
    bool IsDone() const { return isDone; }

    /// A referrer counts once, however often it is added. One that is a `Shared` is kept alive until it leaves.
    void AddRef(Reflected* referrer);
    void DeleteRef(const Reflected* referrer, bool release) override;

    /// Lets go of the bundles and leaves the registry, unless a referrer remains. Tells whether it did.
    bool Delete();
    void DeleteAllRef();

    /// Runs once everything is loaded; at once when it is. Assets can be asked for from then on.
    void AddFinish(const Listener& callback);
    void RemoveFinish(const Listener& callback) { loadFinish.Remove(callback); }

    /// Null for an asset that is missing, and while the bundle is not loaded.
    Object* LoadAssetSync(std::string_view name, const TypeInfo& type);

    template <class T>
    T* LoadAssetSync(std::string_view name) {
        return static_cast<T*>(LoadAssetSync(name, kValueType<T*>.Registered()));
    }

    /// A missing asset is warned of and arrives as null. While the bundle is not loaded, nothing ever arrives.
    void ASyncObject(std::string name, const TypeInfo& type, Receiver callback);

    /// As `ASyncObject`, but an atlas bundle cuts its sprites from its atlas, and an empty name is ignored.
    void LoadAssetASync(std::string name, const TypeInfo& type, Receiver callback);

    std::shared_ptr<PoolSceneObject> GetPoolSceneObject(const std::string& name);
    void RemovePoolSceneObject(const std::string& name) { poolDic.erase(name); }

    /// Empty while the bundle is not loaded.
    std::string FirstName() const;

private:
    std::shared_ptr<AssetBundleHandle> Hold(const std::string& bundlePath, bool isSync);
    void LetGo(AssetBundleHandle& handle);
    void DepFinish(AssetBundleHandle& handle);
    void abLoadCallBack(AssetBundleHandle& handle);
    void AbFinish();
    void LoadAtlasSprite(std::string name, Receiver callback);
    Sprite* CutSprite(const std::string& name);
    void CallFunction(const Receiver& callback, Object* asset, std::string_view name) const;

    std::shared_ptr<AssetBundleHandle> bundleHandle;
    std::vector<std::shared_ptr<AssetBundleHandle>> deps;
    std::vector<const AssetBundleHandle*> loadABhs;  ///< The dependencies that are waited for.
    bool isDone = false;
    Event<AssetBundleObject&> loadFinish;
    TextMap<std::shared_ptr<PoolSceneObject>> poolDic;
    std::unordered_map<const Reflected*, std::shared_ptr<Shared>> refObjectList;
    TextMap<Owned<Sprite>> spriteDic;
    std::shared_ptr<LoadRequest> atlasRequest;
};

}  // namespace tamrel
