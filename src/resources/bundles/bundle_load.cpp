#include "resources/bundles/bundle_load.h"

#include "base/file.h"
#include "base/path.h"
#include "core/config/config.h"
#include "core/engine_main_thread_dispatcher.h"
#include "engine/object/bind.h"
#include "resources/bundles/restart_flag.h"
#include "resources/update/packet_down_load_mgr.h"

namespace tamrel {

BundleLoad::~BundleLoad() {
    Unload();
}

std::string BundleLoad::LocalFile() const {
    return PathUnder(Config::PlatformFolder(), path);
}

std::optional<BundleLoad::Source> BundleLoad::FindSource() const {
    const auto record = PacketDownLoadMgr::Instance().GetLocalVersion(path);
    if (record && record->zipLoad && !record->zipFileName.empty())
        return Source{PathUnder(Config::PackagedPlatformFolder(), record->zipFileName),
                      static_cast<uint64_t>(record->zipPosition)};
    if (std::string file = LocalFile(); FileExists(file)) return Source{std::move(file)};
    return std::nullopt;
}

void BundleLoad::StartLoad() {
    if (!NeedsLoad()) return;
    if (const auto pending = PacketDownLoadMgr::Instance().GetVersionFileObject(path)) {
        if (pending->AddCallback(OnArrival())) Queue(pending);
    } else if (const auto source = FindSource()) {
        LoadAsync(*source);
    } else {
        Log(kind == Kind::Assets ? LogLevel::Error : LogLevel::Info, LocalFile() + "  ab包不存在");
    }
}

void BundleLoad::DownloadAgain() {
    const auto record = PacketDownLoadMgr::Instance().GetLocalVersion(path);
    if (record && record->ReDownLoad(OnArrival())) Queue(record);
}

void BundleLoad::Queue(std::shared_ptr<VersionFileObject> record) const {
    PacketDownLoadMgr& downloads = PacketDownLoadMgr::Instance();
    (kind == Kind::Assets ? downloads.imList : downloads.imList1).Add(std::move(record));
}

Callback<void(VersionFileObject&)> BundleLoad::OnArrival() {
    // It runs on a download worker, which must not touch this object, nor be the one that destroys it.
    return [goOn = Bind(this, &BundleLoad::WebDownLoadFinish)](VersionFileObject&) {
        EngineMainThreadDispatcher::Enqueue(goOn);
    };
}

void BundleLoad::WebDownLoadFinish() {
    LoadAsync({LocalFile()});
}

void BundleLoad::LoadAsync(const Source& source) {
    if (!NeedsLoad()) return;
    if (std::exchange(triedSync, false)) LogError("  重复--> {}<-- 1 <> {}", path, static_cast<const void*>(this));
    createRequest = Bundle::LoadAsync(source.file, source.offset);
    createRequest->OnDone(Bind(this, &BundleLoad::OnRequestDone));
}

void BundleLoad::OnRequestDone(LoadRequest& request) {
    if (&request != createRequest.get()) return;
    createRequest.reset();
    if (auto* arrived = request.ResultAs<Bundle>()) bundle = *arrived;
    if (!RestartFlag::ResetValue) return OnRead();
    LogError("返回登录或者选角 没有释放的AB包{}", path);
    Unload();
}

void BundleLoad::Close() {
    closed = true;
    Unload();
}

void BundleLoad::Unload() {
    // Taking the bundle of a read that is running would make the frame wait for the disk.
    if (const auto abandoned = std::exchange(createRequest, nullptr))
        abandoned->OnDone([](LoadRequest& request) { Destroy(request.Result()); });
    bundle = {};
}

std::shared_ptr<LoadRequest> BundleLoad::LoadAssetAsync(std::string name, const TypeInfo& type) {
    return bundle ? bundle->LoadAssetAsync(std::move(name), type) : nullptr;
}

Object* BundleLoad::LoadAsset(std::string_view name, const TypeInfo& type) {
    Object* asset = nullptr;
    if (bundle) Guarded([&] { asset = bundle->Assets().Load(name, type); });
    return asset;
}

}  // namespace tamrel
