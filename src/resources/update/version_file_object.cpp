#include "resources/update/version_file_object.h"

#include <algorithm>

#include "base/log.h"
#include "base/path.h"
#include "core/config/config.h"
#include "resources/update/curle_engine_file.h"
#include "resources/update/my_download.h"
#include "resources/update/packet_down_load_mgr.h"

namespace tamrel {

using Outcome = VersionFileObject::MyWebErrorCode;

VersionFileObject::VersionFileObject(VersionRecord record) : VersionRecord(std::move(record)) {}

VersionFileObject::~VersionFileObject() = default;

std::string VersionFileObject::Url() const {
    return MyDownload::Address(PacketDownLoadMgr::serverUrl + "/", fileName, downVersion);
}

FileOrder VersionFileObject::Order() const {
    return {PathUnder(Config::PlatformFolder(), fileName), MyDownload::NewTemporaryPath(), fileCount, md5};
}

bool VersionFileObject::IsDownFinish() const {
    const std::lock_guard lock(mutex);
    return finished;
}

bool VersionFileObject::AddCallback(Arrival callback) {
    std::unique_lock lock(mutex);
    if (finished) {
        lock.unlock();
        if (callback) callback(*this);
        return false;
    }
    if (!downloading) Hold(std::move(callback));
    return !downloading;
}

bool VersionFileObject::ReDownLoad(Arrival callback) {
    const std::lock_guard lock(mutex);
    if (finished || downloading) return false;
    downloading = true;
    Hold(std::move(callback));
    return true;
}

void VersionFileObject::Hold(Arrival callback) {
    if (callback && std::ranges::count(downLoadCallBack, callback) == 0)
        downLoadCallBack.push_back(std::move(callback));
}

Outcome VersionFileObject::StartDownLoadBy_C(VersionTable& localVersionFile, const std::stop_token& stop) {
    constexpr int kTimeOutSeconds = 3000;
    FileOrder order;
    if (!Guarded([&] { order = Order(); })) return Outcome::ERROR;

    // A disk that is full now may have room at the next try.
    Outcome outcome = Outcome::ReDOWNLOADING;
    Guarded([&] {
        CURLE_EngineFile transfer(Url(), std::move(order));
        transfer.SetTimeOut(kTimeOutSeconds);
        outcome = Judge(transfer.Perform(stop), transfer, localVersionFile);
    });
    return outcome;
}

Outcome VersionFileObject::NeedDownLoad(VersionTable& localVersionFile, int timeout, int64_t& size,
                                        int64_t& curNeedDown) {
    Outcome outcome = StartDownLoad();
    if (request) request->SetConnectTimeOut((timeout + 999) / 1000);
    for (size = 0; outcome == Outcome::DOWNLOADING;) {
        int64_t piece = 0;
        outcome = DownLoadSave(localVersionFile, piece);
        size += piece;
        curNeedDown += piece;
    }
    return outcome;
}

Outcome VersionFileObject::StartDownLoad() {
    constexpr int kConnectSeconds = 10;
    Cancal();
    if (!Guarded([&] { request = std::make_unique<CURLE_EngineFile>(Url(), Order()); })) return Outcome::ERROR;
    request->SetConnectTimeOut(kConnectSeconds);
    return Outcome::DOWNLOADING;
}

Outcome VersionFileObject::DownLoadSave(VersionTable& localVersionFile, int64_t& size) {
    size = 0;
    if (!request) return Outcome::ERROR;
    const uint64_t before = request->Received();
    const std::optional<int> result = request->PerformSome();
    size = static_cast<int64_t>(request->Received() - before);
    if (!result) return Outcome::DOWNLOADING;

    const std::unique_ptr<CURLE_EngineFile> ended = std::move(request);
    const Outcome outcome = Judge(*result, *ended, localVersionFile);
    if (outcome != Outcome::FINSIH) LogError("{}  下载失败 {}  {}", Url(), fileCount, ended->Received());
    return outcome;
}

void VersionFileObject::Cancal() {
    request.reset();
}

Outcome VersionFileObject::Judge(int result, const CURLE_EngineFile& transfer, VersionTable& localVersionFile) {
    if (result == 0 && transfer.http_code == 404) return Outcome::NotFount;
    if (result != 0 || transfer.http_code != 200) return Outcome::ReDOWNLOADING;
    Finish(localVersionFile);
    return Outcome::FINSIH;
}

void VersionFileObject::Finish(VersionTable& localVersionFile) {
    zipLoad = false;
    localVersionFile.AddVersion(Share(*this));

    std::unique_lock lock(mutex);
    finished = true;
    downloading = false;
    const std::vector<Arrival> waiting = std::exchange(downLoadCallBack, {});
    lock.unlock();
    for (const Arrival& callback : waiting) Guarded([&] { callback(*this); });
}

}  // namespace tamrel
