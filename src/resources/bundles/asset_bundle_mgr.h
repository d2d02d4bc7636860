#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "resources/bundles/asset_bundle_external_file.h"
#include "resources/bundles/asset_bundle_handle.h"

namespace tamrel {

/// Knows every bundle by its path and what it depends on, and starts a few loads each frame. Its bundles go with it.
class AssetBundleMgr : public Component {
public:
    /// For the 2D bundles and the others, each.
    static constexpr int kStartsPerFrame = 10;

    /// Made on first use, in the active scene.
    static AssetBundleMgr& Instance();

    /// Reads the dependency table of the data folder, or else the packaged one. Of a damaged one the start is kept.
    void DepsAB();
    const std::vector<std::string>& GetDep(const std::string& path) const;

    /// A handle that exists is given as it is, whatever `isSync` says. Null for an empty path.
    std::shared_ptr<AssetBundleHandle> LoadABHandle(const std::string& path, bool isSync);

    /// Queues a handle that is neither loaded nor queued.
    void AddLoad(const std::shared_ptr<AssetBundleHandle>& handle);

    /// Null for an empty path.
    std::shared_ptr<AssetBundleExternalFile> LoadBundle2d(const std::string& path);

    // For the bundles themselves. Without a manager these do nothing.
    static void RemoveAssetBundle(const AssetBundleHandle& handle);
    static void CountDown(AssetBundleExternalFile& file);

private:
    void Tick(const Frame& frame) override;
    void OnDestroy() override;
    void UnloadIdle2d();

    static inline Ref<AssetBundleMgr> AssetBundleMgrIns;

    TextMap<std::shared_ptr<AssetBundleHandle>> abHandleDic;
    TextMap<std::shared_ptr<AssetBundleExternalFile>> ab2dHandleDic;
    std::deque<std::shared_ptr<AssetBundleHandle>> loadQueueABHandle;
    std::deque<std::shared_ptr<AssetBundleExternalFile>> loadQueueABHandle_2d;
    std::unordered_set<std::shared_ptr<AssetBundleExternalFile>> deleteQueueABHandle_2d;
    TextMap<std::vector<std::string>> depRefDic;
};

}  // namespace tamrel
