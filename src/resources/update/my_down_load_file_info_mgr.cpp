#include "resources/update/my_down_load_file_info_mgr.h"

#include "base/compression.h"
#include "base/limits.h"
#include "base/log.h"
#include "base/path.h"
#include "core/config/app_config.h"
#include "core/config/config.h"
#include "core/engine_main_thread_dispatcher.h"
#include "engine/io/job_pool.h"
#include "engine/object/bind.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "net_platform/utility/mobile_utility.h"
#include "resources/update/my_download.h"
#include "resources/update/update_progress.h"

namespace tamrel {
namespace {

std::string LocalManifestPath() {
    return PathUnder(Config::persistentDataPath, kLibraryManifestName);
}

/// One that cannot be read counts as absent.
LibraryManifest ReadLocalManifest() {
    const std::string path = LocalManifestPath();
    LibraryManifest manifest;
    if (!FileExists(path)) return manifest;
    LogInfo("当前存在本地文件，开始执行本地文件读取");
    Guarded([&] { manifest = Within(path, [&] { return LibraryManifest::ByteToDic(ReadFile(path)); }); });
    return manifest;
}

bool IsMetadata(const MyDownLoadFileInfo& entry) {
    return entry.fileName.find(fmt::format("{}{}", kLibraryFolder, kRuntimeMetadataName)) != std::string::npos;
}

/// Whether the runtime that came with the app is the one that the manifest describes.
bool IsInstalled(const MyDownLoadFileInfo& metadata) {
    const std::string ownCopy = PathUnder(Config::persistentDataPath + "/runtime", kRuntimeMetadataName);
    return FileExists(ownCopy) && Md5OfFile(ownCopy) == metadata.unMd5;
}

std::string TargetOf(const MyDownLoadFileInfo& entry, const std::string& abi) {
    if (IsMetadata(entry)) return PathUnder(Config::persistentDataPath, kRuntimeMetadataName);
    const std::string prefix = fmt::format("{}{}", kLibraryFolder, abi);
    std::string name = entry.fileName;
    for (size_t at = 0; (at = name.find(prefix, at)) != name.npos;) name.erase(at, prefix.size());
    return PathUnder(MobileUtility::Call<"GetFilesDir">(), name);
}

std::string ManifestUrl() {
    return fmt::format("{}{}{}{}", AppConfig::GetConfigByKey("ANDROID_CDN"), kLibraryFolder, kLibraryManifestName,
                       AppConfig::GetConfigByKey("soVersion"));
}

/// Whether the server gave an answer, which may still be unusable, rather than failing to give one.
bool Answered(const HttpResponse& response) {
    return response.Succeeded() || response.tooLong;
}

std::string FailureOf(FunctionRef<void()> work) {
    try {
        work();
        return {};
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

void Install(const MyDownLoadFileInfo& entry, ByteView packed, const std::string& target, size_t mostBytes) {
    const Bytes library = Decompress(packed, mostBytes);
    if (const std::string md5 = Md5Of(library); !EqualsIgnoringCase(md5, entry.unMd5))
        throw Error("expected the MD5 {}, got {}", entry.unMd5, md5);
    WriteFile(target, library);
}

}  // namespace

void MyDownLoadFileInfoMgr::DownLoadSoLibs(SceneObject& host, const Action& callBack) {
    auto& update = host.AddComponent<MyDownLoadFileInfoMgr>();
    update.abi = MobileUtility::GetCpuInfo();
    LogInfo("当前的CPU类型为：{}", update.abi);
    update.merged = ReadLocalManifest();
    update.manifestUrl = ManifestUrl();
    update.callBack = callBack;
    update.FetchManifest();
}

void MyDownLoadFileInfoMgr::FetchManifest() {
    const HttpRequest request{.url = manifestUrl, .stallTimeout = Limits::Current().stallSeconds};
    manifestRequest = Service<HttpClient>().Get(
        request, [this](const HttpResponse& response) { Guard([&] { OnManifest(response); }); });
}

void MyDownLoadFileInfoMgr::OnManifest(const HttpResponse& response) {
    if (!MyDownload::AppIsRunning()) return;
    if (response.status == 404) {
        LogError("{}  找不到", manifestUrl);
        return GoOn();
    }
    if (!response.Succeeded()) {
        Log(LogLevel::Error, response.error);
        return FetchManifest();
    }
    Guarded([&] { WriteFile(PathUnder(MobileUtility::Call<"GetFilesDir">(), "so.http"), response.body); });
    Compare(response.body);
}

void MyDownLoadFileInfoMgr::Compare(ByteView body) {
    LibraryManifest server;
    try {
        server.version = LibraryManifest::VersionOf(body);
        LogInfo(".so文件新老版本对比：{}======{}", merged.version, server.version);
        if (merged.version >= server.version) return GoOn();
        server = LibraryManifest::ByteToDic(body);
    } catch (const Error& failure) {
        return UpdateProgress::ShowFailure("无法读取引擎库列表", failure.what());
    }

    LogInfo("当前本地文件版本过低。开始执行新文件下载对比写入流程");
    Fetches picked = Pick(merged, server, abi);
    if (picked.empty()) {
        LogInfo("当前下载到的引擎库文件数量为0，跳过进行热更文件对比");
        return GoOn();
    }
    merged.version = server.version;
    Begin(std::move(picked));
}

void MyDownLoadFileInfoMgr::GoOn() {
    const Action next = callBack;
    Destroy(this);
    next();
}

MyDownLoadFileInfoMgr::Fetches MyDownLoadFileInfoMgr::Pick(const LibraryManifest& local, const LibraryManifest& server,
                                                           const std::string& abi) {
    const bool firstInstall = local.version == LibraryManifest().version;
    const std::string cdn = AppConfig::GetConfigByKey("ANDROID_CDN");
    Fetches picked;
    for (const MyDownLoadFileInfo& entry : server.entries) {
        if (!IsMetadata(entry) && entry.fileName.find(abi) == std::string::npos) continue;
        if (firstInstall && IsMetadata(entry) && IsInstalled(entry)) return {};
        if (const auto* old = local.Find(entry.fileName); old && old->md5 == entry.md5) continue;
        const std::string url = MyDownload::Address(cdn, entry.fileName, server.version);
        Guarded([&] { picked.push_back({entry, url, TargetOf(entry, abi)}); });
    }
    return picked;
}

void MyDownLoadFileInfoMgr::OnDestroy() {
    manifestRequest.Cancel();
    for (Fetch& fetch : download) fetch.requset.Cancel();
}

void MyDownLoadFileInfoMgr::Begin(Fetches picked) {
    download = std::move(picked);
    for (auto fetch = download.begin(); fetch != download.end(); ++fetch) {
        maxSize += fetch->entry.count;
        merged.Put(fetch->entry);
        DownloadFileHttp(fetch);
    }
    StartRoutine(DownLoadLibProgress());
}

void MyDownLoadFileInfoMgr::DownloadFileHttp(Fetches::iterator fetch) {
    HttpRequest request = MyDownload::FileRequest(fetch->url);
    // The server stores the file packed, at the size that the manifest gives.
    request.bodyLimit = static_cast<size_t>(std::max(fetch->entry.count, 0));
    fetch->requset = Service<HttpClient>().Get(std::move(request),
                                               [this, fetch](HttpResponse& answer) { OnFetched(fetch, answer); });
}

void MyDownLoadFileInfoMgr::OnFetched(Fetches::iterator fetch, HttpResponse& response) {
    if (!Answered(response)) {
        LogError("错误{}", response.error);
        if (MyDownload::AppIsRunning()) DownloadFileHttp(fetch);
        return;
    }
    if (!response.Succeeded()) return OnInstalled(fetch, response.error);
    // A library unpacks to tens of megabytes, which no frame waits for. The manifest gives no unpacked size, so a
    // library may be as large as any stream that announces none.
    Service<JobPool>().Post([fetch, entry = fetch->entry, url = fetch->url, target = fetch->target,
                             packed = std::move(response.body), mostBytes = Limits::Current().unpackedBytes,
                             done = Bind(this, &MyDownLoadFileInfoMgr::OnInstalled)] {
        const std::string failure = FailureOf([&] { Within(url, [&] { Install(entry, packed, target, mostBytes); }); });
        EngineMainThreadDispatcher::Enqueue([=] { done(fetch, failure); });
    });
}

void MyDownLoadFileInfoMgr::OnInstalled(Fetches::iterator fetch, std::string failure) {
    // Last of all, so that a start after a kill still finds the difference.
    if (failure.empty() && download.size() == 1)
        failure = FailureOf([&] { WriteFile(LocalManifestPath(), merged.Write()); });
    if (!failure.empty()) {
        LogError("错误{}", failure);
        if (MyDownload::AppIsRunning()) StartRoutine(FetchAgainLater(fetch));
        return;
    }
    download.erase(fetch);
    if (download.empty()) MobileUtility::Call<"RestartApp">();
}

Routine MyDownLoadFileInfoMgr::FetchAgainLater(Fetches::iterator fetch) {
    // The same damaged bytes are likely to come again, until someone mends the file on the server.
    fetch->pause = std::clamp(fetch->pause * 2, kFirstPause, kLongestPause);
    co_await Wait::Seconds(fetch->pause);
    if (MyDownload::AppIsRunning()) DownloadFileHttp(fetch);
}

Routine MyDownLoadFileInfoMgr::DownLoadLibProgress() {
    for (double lastCur = 0;;) {
        double sum = 0;
        for (const Fetch& fetch : download) sum += static_cast<double>(fetch.requset.Received());
        UpdateProgress::Show("引擎库下载", fmt::format("速度{:.2f}MB/s", UpdateProgress::Megabytes(sum - lastCur)),
                             UpdateProgress::Fraction(sum, static_cast<double>(maxSize)));
        lastCur = sum;
        co_await Wait::Seconds(1);
    }
}

}  // namespace tamrel
