#include "resources/update/packet_down_load_mgr.h"

#include "base/clock.h"
#include "base/interrupt.h"
#include "base/log.h"
#include "base/path.h"
#include "core/config/config.h"
#include "core/helpers/extend_bytes.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "resources/bundles/asset_bundle_mgr.h"
#include "resources/update/my_download.h"
#include "resources/update/packaged_resources.h"
#include "resources/update/update_progress.h"

namespace tamrel {
namespace {

constexpr std::string_view kLayoutPreference = "localVersion";

UpdatePlan CheckDownLoadV(const std::string& url, const VersionTable& table, bool skipNeeded, JobPool& pool,
                          const std::stop_token& stop) {
    constexpr int kTimeOutMilliseconds = 5000;
    const double start = Clock::Now();
    const auto stopped = [&] { return stop.stop_requested() || Interrupted(); };
    std::optional<Bytes> list;
    std::optional<LocalFiles> local;
    // What the device holds is read while the list is on its way.
    pool.ParallelFor(2, [&](size_t job) {
        if (job == 0)
            list = PacketDownLoadMgr::DownloadZIP(url, kTimeOutMilliseconds, stopped);
        else
            local.emplace(table, pool);
    });
    if (!list) throw Error("{}: the server has no such list", url);
    UpdatePlan plan = Within(url, [&] { return UpdatePlan::Compare(*list, *local, skipNeeded); });
    LogInfo("{:.0f} ms ", (Clock::Now() - start) * 1000);
    return plan;
}

void ShowBytes(double done, double total) {
    const std::string content =
        fmt::format("数据{:.2f}mb/{:.2f}mb", UpdateProgress::Megabytes(done), UpdateProgress::Megabytes(total));
    UpdateProgress::Show("更新", content, UpdateProgress::Fraction(done, total));
}

}  // namespace

PacketDownLoadMgr& PacketDownLoadMgr::Instance() {
    if (!packetDownLoadMgr) {
        SceneObject& object = SceneObject::New("PacketDownLoadMgr");
        object.KeepAcrossScenes();
        packetDownLoadMgr = object.AddComponent<PacketDownLoadMgr>();
    }
    return *packetDownLoadMgr;
}

void PacketDownLoadMgr::Reset() {
    if (packetDownLoadMgr) Destroy(&packetDownLoadMgr->Owner());
}

void PacketDownLoadMgr::OnDestroy() {
    StopEverything();
    if (localVersionFile) localVersionFile->Delete();
}

void PacketDownLoadMgr::StopEverything() {
    downLoadThred = {};
    check = {};
    needed.reset();
    CloseThread();
}

void PacketDownLoadMgr::CloseThread() {
    for (DownloadQueue* queue : {&imList, &imList1, &imList2}) queue->StopWorkers();
}

void PacketDownLoadMgr::LoadLocal() {
    Preferences& preferences = Service<Preferences>();
    Guarded(MyDownload::RemoveTemporaries);
    localVersionFile = std::make_shared<VersionTable>();
    recordsEdited = false;
    VersionTable& table = *localVersionFile;
    const std::string layout = preferences.GetString(kLayoutPreference, "1.0");
    const bool readWhole = table.LoadToLocalPath("", layout) && layout == VersionTable::kCurrentLayout;
    const bool unset = table.versionvalue == 0;
    if (unset) table.versionvalue = INT64_MIN;

    bool merged = true;  // Also after a failure, which may have left some of it done.
    Guarded([&] { merged = MergePackagedResources(table); });
    // Downloads are about to be appended, in the current layout. A table that is as it was read stays as it is, which
    // spares most starts a rewrite of every record.
    Guarded([&] { preferences.SetString(kLayoutPreference, VersionTable::kCurrentLayout); });
    if (!readWhole || unset || merged) table.SaveFile();
    // Now, while the records that were just read are still at hand.
    table.Index();
}

void PacketDownLoadMgr::StartDownLoad(Action d, std::string_view ver1, std::string url, Action d1, bool checkBig) {
    const auto version = ParseNumber<int64_t>(Trim(ver1));
    if (!version) throw Error("the resource version must be a whole number, got \"{}\"", ver1);
    StopEverything();
    if (!localVersionFile) LoadLocal();
    ver = *version;
    serverUrl = std::move(url);
    FinishCallBack = std::move(d);
    FinishCallBack1 = std::move(d1);

    std::packaged_task task(&CheckDownLoadV);
    check = task.get_future();
    downLoadThred =
        std::jthread([task = std::move(task), list = MyDownload::Address(serverUrl + "/", kVersionListName, ver),
                      table = localVersionFile, skipNeeded = checkBig && ver < localVersionFile->checkVersion,
                      &pool = Service<JobPool>()](const std::stop_token& stop) mutable {
            task(list, *table, skipNeeded, pool, stop);
        });
}

void PacketDownLoadMgr::Tick(const Frame&) {
    if (check.valid() && check.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeCheckResult();
    if (!needed) return;
    needed->StartMore();
    if (needed->Done())
        Finish();
    else
        ShowBytes(static_cast<double>(curNeedDown), static_cast<double>(NeedDownCount));
}

void PacketDownLoadMgr::TakeCheckResult() {
    downLoadThred.join();
    try {
        Follow(check.get());
    } catch (const std::exception& failure) {
        if (!Interrupted()) UpdateProgress::ShowFailure("无法读取版本列表", failure.what());
        return;
    }
    if (const Action notice = std::exchange(FinishCallBack1, {})) Guard(notice);
}

void PacketDownLoadMgr::Follow(UpdatePlan plan) {
    for (const VersionRecord& listed : plan.relocated) {
        if (const VersionRef record = GetLocalVersion(listed.fileName)) {
            record->fileCount = listed.fileCount;
            record->downVersion = listed.downVersion;
            recordsEdited = true;
        }
    }
    if (recordsEdited) localVersionFile->ForgetIndex();
    allFileDic.Replace(std::move(plan.pending));
    allFileLength = plan.pendingBytes;
    NeedDownCount = plan.neededBytes;
    curNeedDown = 0;
    needed.emplace(std::move(plan.needed), [this](const VersionRef& record) {
        localVersionFile->AddVersion(record);
        curNeedDown += record->fileCount;
    });
    imList.StartWorkers(1, localVersionFile, allFileDic);
    imList1.StartWorkers(3, localVersionFile, allFileDic);
    imList2.StartWorkers(1, localVersionFile, allFileDic);
}

void PacketDownLoadMgr::Finish() {
    needed.reset();
    UpdateProgress::Show("进入", "登录中", 0.8f);
    LogInfo("{}", CurrentFrame().number);
    // The files that arrived have been appended already: the whole table is written only when more has changed.
    const bool newVersion = localVersionFile->checkVersion.exchange(ver) != ver;
    if (std::exchange(recordsEdited, false) || newVersion) localVersionFile->SaveFile();
    AssetBundleMgr::Instance().DepsAB();
    if (const Action goOn = std::exchange(FinishCallBack, {})) goOn();
}

VersionRef PacketDownLoadMgr::GetLocalVersion(std::string_view name) const {
    return localVersionFile ? localVersionFile->GetObject(name) : nullptr;
}

void PacketDownLoadMgr::AddFrontDownload(const VersionRef& record) {
    if (record && GetVersionFileObject(record->fileName)) imList.Add(record);
}

std::optional<Bytes> PacketDownLoadMgr::LoadByte(std::string_view filename, std::string_view Suffix,
                                                 bool isDecompress) {
    const std::string path = PathUnder(Config::PlatformFolder(), fmt::format("{}{}", filename, Suffix));
    if (!FileExists(path)) return std::nullopt;
    return isDecompress ? ExtendBytes::Decompress(ReadFile(path)) : ReadFile(path);
}

HttpRequest PacketDownLoadMgr::GetHttpWebReq(std::string url, int timeout) {
    return {.url = std::move(url), .stallTimeout = timeout / 1000.0};
}

std::optional<Bytes> PacketDownLoadMgr::DownloadZIP(const std::string& url, int timeout,
                                                    FunctionRef<bool()> shouldStop) {
    while (!shouldStop()) {
        HttpResponse response = FetchNow(GetHttpWebReq(url, timeout), shouldStop);
        if (response.Succeeded()) return std::move(response.body);
        if (response.status == 404) {
            LogError("{}  找不到", url);
            break;
        }
        if (!shouldStop()) Log(LogLevel::Error, response.error);
    }
    return std::nullopt;
}

}  // namespace tamrel
