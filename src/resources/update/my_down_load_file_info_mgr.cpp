#include "resources/update/my_down_load_file_info_mgr.h"

#include "base/compression.h"
#include "base/log.h"
#include "base/path.h"
#include "core/config/app_config.h"
#include "core/config/config.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "net_platform/utility/mobile_utility.h"
#include "resources/update/my_download.h"
#include "resources/update/packet_down_load_mgr.h"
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

std::optional<Bytes> FetchManifest() {
    constexpr int kTimeOutMilliseconds = 10000;
    const std::string url = fmt::format("{}{}{}{}", AppConfig::GetConfigByKey("ANDROID_CDN"), kLibraryFolder,
                                        kLibraryManifestName, AppConfig::GetConfigByKey("soVersion"));
    auto body = PacketDownLoadMgr::DownloadZIP(url, kTimeOutMilliseconds, [] { return !MyDownload::AppIsRunning(); });
    if (body) Guarded([&] { WriteFile(PathUnder(MobileUtility::GetFilesDir(), "so.http"), *body); });
    return body;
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
    return PathUnder(MobileUtility::GetFilesDir(), name);
}

void Install(const MyDownLoadFileInfo& entry, ByteView packed, const std::string& target) {
    const Bytes library = Decompress(packed);
    if (const std::string md5 = Md5Of(library); !EqualsIgnoringCase(md5, entry.unMd5))
        throw Error("expected the MD5 {}, got {}", entry.unMd5, md5);
    WriteFile(target, library);
}

}  // namespace

void MyDownLoadFileInfoMgr::DownLoadSoLibs(SceneObject& host, const Action& callBack) {
    const std::string abi = MobileUtility::GetCpuInfo();
    LogInfo("当前的CPU类型为：{}", abi);
    LibraryManifest local = ReadLocalManifest();
    const std::optional<Bytes> body = FetchManifest();
    if (!MyDownload::AppIsRunning()) return;
    if (!body) return callBack();

    LibraryManifest server;
    try {
        server = LibraryManifest::ByteToDic(*body);
    } catch (const Error& failure) {
        return UpdateProgress::ShowFailure("无法读取引擎库列表", failure.what());
    }
    LogInfo(".so文件新老版本对比：{}======{}", local.version, server.version);
    if (local.version >= server.version) return callBack();

    LogInfo("当前本地文件版本过低。开始执行新文件下载对比写入流程");
    Fetches picked = Pick(local, server, abi);
    if (picked.empty()) {
        LogInfo("当前下载到的引擎库文件数量为0，跳过进行热更文件对比");
        return callBack();
    }
    local.version = server.version;
    host.AddComponent<MyDownLoadFileInfoMgr>().Begin(std::move(local), std::move(picked));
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
    for (Fetch& fetch : download) fetch.requset.Cancel();
}

void MyDownLoadFileInfoMgr::Begin(LibraryManifest next, Fetches picked) {
    merged = std::move(next);
    download = std::move(picked);
    for (auto fetch = download.begin(); fetch != download.end(); ++fetch) {
        maxSize += fetch->entry.count;
        merged.Put(fetch->entry);
        DownloadFileHttp(fetch);
    }
    StartRoutine(DownLoadLibProgress());
}

void MyDownLoadFileInfoMgr::DownloadFileHttp(Fetches::iterator fetch) {
    fetch->requset = Service<HttpClient>().Get(MyDownload::FileRequest(fetch->url),
                                               [this, fetch](const HttpResponse& answer) { OnFetched(fetch, answer); });
}

void MyDownLoadFileInfoMgr::OnFetched(Fetches::iterator fetch, const HttpResponse& response) {
    try {
        if (!response.Succeeded()) throw Error("{}", response.error);
        Within(fetch->url, [&] { Install(fetch->entry, response.body, fetch->target); });
        // Last of all, so that a start after a kill still finds the difference.
        if (download.size() == 1) WriteFile(LocalManifestPath(), merged.Write());
    } catch (const std::exception& failure) {
        LogError("错误{}", failure.what());
        if (MyDownload::AppIsRunning()) DownloadFileHttp(fetch);
        return;
    }
    download.erase(fetch);
    if (download.empty()) MobileUtility::RestartApp();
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
