#include "resources/bundles/asset_bundle_handle.h"

#include "resources/bundles/asset_bundle_mgr.h"
#include "resources/update/packet_down_load_mgr.h"

namespace tamrel {

void AssetBundleHandle::RemoveHoldObject(const Reflected& holder) {
    if (listHoldObject.erase(&holder) && listHoldObject.empty()) ForceDelete(false);
}

void AssetBundleHandle::AddAbCallBack(const Listener& callback) {
    if (!IsDone()) return loadFinish.AddOnce(callback);
    if (callback) callback(*this);
}

void AssetBundleHandle::StartSyncAB() {
    // What is there now is read. A newer file is fetched all the same, for those who wait and for the next start.
    if (PacketDownLoadMgr::Instance().GetVersionFileObject(path)) StartLoadAB();
    const std::optional<Source> source = FindSource();
    if (!source) return LogError("{}     ab包不存在", LocalFile());
    triedSync = true;
    Guarded([&] { bundle = Bundle::Load(source->file, source->offset); });
}

void AssetBundleHandle::StartLoadAB() {
    if (!std::exchange(isLoading, true)) StartLoad();
}

void AssetBundleHandle::OnRead() {
    if (!IsDone()) return DownloadAgain();
    loadFinish.RaiseAndClear(*this);
}

void AssetBundleHandle::ForceDelete(bool reset) {
    if (path.starts_with("shader/") && !reset) return;
    Close();
    AssetBundleMgr::RemoveAssetBundle(*this);
}

std::string AssetBundleHandle::GetFristAssetpath() {
    if (!bundle || bundle->Assets().Entries().empty()) return {};
    return std::string(bundle->Assets().Entries().front().name);
}

}  // namespace tamrel
