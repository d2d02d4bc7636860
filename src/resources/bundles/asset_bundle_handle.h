#pragma once

#include <unordered_set>

#include "resources/bundles/bundle_load.h"

namespace tamrel {

/// One bundle file, which stays loaded for as long as it has a holder. A shader bundle stays until the manager goes.
class AssetBundleHandle final : public BundleLoad {
public:
    using Listener = Callback<void(AssetBundleHandle&)>;

    explicit AssetBundleHandle(std::string path) : BundleLoad(std::move(path), Kind::Assets) {}

    void AddHoldObject(const Reflected& holder) { listHoldObject.insert(&holder); }
    void RemoveHoldObject(const Reflected& holder);

    /// Runs at once when the bundle is loaded. For a file that is missing or stays damaged it never runs.
    void AddAbCallBack(const Listener& callback);
    void RemoveAbCallBack(const Listener& callback) { loadFinish.Remove(callback); }

    /// Reads the file that is there now. One that is still to be downloaded is read once it has arrived, and runs the
    /// callbacks then.
    void StartSyncAB();

    /// Only the first call counts.
    void StartLoadAB();

    /// Unloads the bundle and leaves the manager, for good.
    void ForceDelete(bool reset);

    /// Empty while the bundle is not loaded.
    std::string GetFristAssetpath();

private:
    void OnRead() override;

    Event<AssetBundleHandle&> loadFinish;
    std::unordered_set<const Reflected*> listHoldObject;
    bool isLoading = false;
};

}  // namespace tamrel
