#include "resources/bundles/asset_bundle_mgr.h"

#include "base/clock.h"
#include "base/file.h"
#include "base/path.h"
#include "core/config/config.h"
#include "engine/scene/scene_object.h"
#include "formats/dependency_table.h"

namespace tamrel {
namespace {

template <class Queue>
void StartSome(Queue& queue) {
    for (int left = AssetBundleMgr::kStartsPerFrame; left > 0 && !queue.empty(); --left) {
        const auto next = std::move(queue.front());
        queue.pop_front();
        Guarded([&] { next->StartLoadAB(); });
    }
}

}  // namespace

AssetBundleMgr& AssetBundleMgr::Instance() {
    if (!AssetBundleMgrIns) AssetBundleMgrIns = SceneObject::New("AssetBundleMgr").AddComponent<AssetBundleMgr>();
    return *AssetBundleMgrIns;
}

void AssetBundleMgr::DepsAB() {
    depRefDic.clear();
    for (const std::string& folder : {Config::PlatformFolder(), Config::PackagedPlatformFolder()}) {
        const std::string file = PathUnder(folder, kDependencyTableName);
        if (!FileExists(file)) continue;
        const auto read = [&] { ReadDependencyTable(ReadFile(file), depRefDic); };
        Guarded([&] { Within(file, read); });
        break;
    }
    for (auto& [path, dependencies] : depRefDic) std::erase(dependencies, "");
}

const std::vector<std::string>& AssetBundleMgr::GetDep(const std::string& path) const {
    static const std::vector<std::string> RDNULL;
    const auto found = depRefDic.find(path);
    return found == depRefDic.end() ? RDNULL : found->second;
}

std::shared_ptr<AssetBundleHandle> AssetBundleMgr::LoadABHandle(const std::string& path, bool isSync) {
    if (path.empty()) {
        LogInfo("a bundle was asked for by an empty path");
        return nullptr;
    }
    if (const auto found = abHandleDic.find(path); found != abHandleDic.end()) return found->second;
    auto handle = abHandleDic[path] = std::make_shared<AssetBundleHandle>(path);
    if (isSync)
        Guarded([&] { handle->StartSyncAB(); });
    else
        loadQueueABHandle.push_back(handle);
    return handle;
}

void AssetBundleMgr::AddLoad(const std::shared_ptr<AssetBundleHandle>& handle) {
    if (handle && !handle->IsDone() && std::ranges::find(loadQueueABHandle, handle) == loadQueueABHandle.end())
        loadQueueABHandle.push_back(handle);
}

std::shared_ptr<AssetBundleExternalFile> AssetBundleMgr::LoadBundle2d(const std::string& path) {
    if (path.empty()) return nullptr;
    std::shared_ptr<AssetBundleExternalFile>& file = ab2dHandleDic[path];
    if (!file) file = std::make_shared<AssetBundleExternalFile>(path);
    if (std::exchange(file->unloaded, false)) loadQueueABHandle_2d.push_back(file);
    return file;
}

void AssetBundleMgr::RemoveAssetBundle(const AssetBundleHandle& handle) {
    AssetBundleMgr* manager = AssetBundleMgrIns;
    if (!manager) return;
    std::erase_if(manager->loadQueueABHandle, [&](const auto& queued) { return queued.get() == &handle; });
    const auto found = manager->abHandleDic.find(handle.path);
    if (found != manager->abHandleDic.end() && found->second.get() == &handle) manager->abHandleDic.erase(found);
}

void AssetBundleMgr::CountDown(AssetBundleExternalFile& file) {
    if (AssetBundleMgrIns) AssetBundleMgrIns->deleteQueueABHandle_2d.insert(Share(file));
}

void AssetBundleMgr::Tick(const Frame&) {
    StartSome(loadQueueABHandle_2d);
    UnloadIdle2d();
    StartSome(loadQueueABHandle);
}

void AssetBundleMgr::UnloadIdle2d() {
    std::erase_if(deleteQueueABHandle_2d, [now = Clock::Now()](const auto& file) {
        if (file->idleSince && now - *file->idleSince > file->kKeepSeconds) file->UnloadEngineAssetBundle();
        return !file->idleSince;
    });
}

void AssetBundleMgr::OnDestroy() {
    for (const auto& [path, handle] : std::exchange(abHandleDic, {})) handle->ForceDelete(true);
    for (const auto& [path, file] : std::exchange(ab2dHandleDic, {})) file->Close();
}

}  // namespace tamrel
