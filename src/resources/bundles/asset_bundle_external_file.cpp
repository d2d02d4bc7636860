#include "resources/bundles/asset_bundle_external_file.h"

#include "base/clock.h"
#include "resources/bundles/asset_bundle_mgr.h"

namespace tamrel {

void AssetBundleExternalFile::AddAbCallBack(const Listener& callback) {
    if (!callback) return;
    unloaded = false;
    idleSince.reset();
    listHoldObject.insert(callback.Target()->key.target);
    if (!IsDone()) return loadFinish.AddOnce(callback);
    callback(*this);
}

void AssetBundleExternalFile::RemoveAbCallBack(const Listener& callback) {
    if (!callback) return;
    if (listHoldObject.erase(callback.Target()->key.target) && listHoldObject.empty()) StartDelete();
    loadFinish.Remove(callback);
}

void AssetBundleExternalFile::UnloadEngineAssetBundle() {
    unloaded = true;
    idleSince.reset();
    if (!IsDone()) return;
    Unload();
    loadFinish.Clear();
}

void AssetBundleExternalFile::OnRead() {
    if (unloaded) return StartDelete();
    if (!IsDone()) return DownloadAgain();
    loadFinish.RaiseAndClear(*this);
}

void AssetBundleExternalFile::StartDelete() {
    idleSince = Clock::Now();
    AssetBundleMgr::CountDown(*this);
}

}  // namespace tamrel
