#pragma once

#include <unordered_set>

#include "resources/bundles/bundle_load.h"

namespace tamrel {

/// The bundle of one 2D frame model. Characters walk in and out of view all the time, so it is unloaded only a while
/// after its last holder has left. It stays registered, and loads again when it is next asked for.
class AssetBundleExternalFile final : public BundleLoad {
public:
    using Listener = Callback<void(AssetBundleExternalFile&)>;

    static constexpr double kKeepSeconds = 3;

    explicit AssetBundleExternalFile(std::string path) : BundleLoad(std::move(path), Kind::FrameModel) {}

    /// The callback's target becomes a holder. It runs at once when the bundle is loaded.
    void AddAbCallBack(const Listener& callback);

    /// The callback's target stops being a holder, whatever other callbacks it has.
    void RemoveAbCallBack(const Listener& callback);

    void StartLoadAB() { StartLoad(); }

    /// A bundle that is still on its way starts a countdown when it arrives.
    void UnloadEngineAssetBundle();

private:
    friend class AssetBundleMgr;

    void OnRead() override;
    void StartDelete();

    Event<AssetBundleExternalFile&> loadFinish;
    std::unordered_set<uint64_t> listHoldObject;
    std::optional<double> idleSince;  ///< Set during the countdown.
    bool unloaded = true;             ///< Whoever asks for it next must queue its load.
};

}  // namespace tamrel
