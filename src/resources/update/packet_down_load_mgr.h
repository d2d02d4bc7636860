#pragma once

#include <future>

#include "engine/scene/component.h"
#include "resources/update/download_queue.h"
#include "resources/update/needed_downloads.h"
#include "resources/update/update_plan.h"

namespace tamrel {

/// Brings the resource files up to date at start-up, and then fetches the rest as they are asked for. Start-up calls
/// `LoadLocal` and then `StartDownLoad`. Main thread only, apart from the queues and the two look-ups.
///
/// Whoever wants a file looks in this order: a pending record means that it must be downloaded first; a local record
/// with `zipLoad` points into a packaged pack; otherwise it is in the platform folder.
class PacketDownLoadMgr : public Component {
public:
    static inline int64_t ver = 0;  ///< The server's resource version.
    static inline std::string serverUrl;

    /// Made on first use, and kept across scenes.
    static PacketDownLoadMgr& Instance();

    /// Ends every download and destroys the instance.
    static void Reset();

    /// Reads the local table, and merges the packaged resources into it.
    void LoadLocal();

    /// Compares the local table with the server's list of version `ver1`, calls `d1`, fetches the files that are
    /// needed, and calls `d`. With `checkBig`, none is needed from a server that is older than the last update.
    void StartDownLoad(Action d, std::string_view ver1, std::string url, Action d1, bool checkBig);

    /// Null when the table has no such record.
    VersionRef GetLocalVersion(std::string_view name) const;

    /// Null unless the file is pending.
    VersionRef GetVersionFileObject(std::string_view name) const { return allFileDic.Get(name); }

    /// A file of the platform folder; nothing when it is missing, or cannot be unpacked.
    static std::optional<Bytes> LoadByte(std::string_view filename, std::string_view Suffix, bool isDecompress);

    void AddFrontDownload(const VersionRef& record);
    void ReDownload(VersionRef record) { imList.Add(std::move(record)); }
    void CloseThread();

    /// A request that gives up after `timeout` milliseconds of silence.
    static HttpRequest GetHttpWebReq(std::string url, int timeout);

    /// Fetches on the calling thread, again and again until the server answers. Gives nothing for a 404, and once
    /// `shouldStop` says so.
    static std::optional<Bytes> DownloadZIP(const std::string& url, int timeout, FunctionRef<bool()> shouldStop);

    std::shared_ptr<VersionTable> localVersionFile;  ///< Null before `LoadLocal`.
    VersionMap allFileDic;                           ///< The pending files.
    DownloadQueue imList;                            ///< For bundles.
    DownloadQueue imList1;                           ///< For 2D bundles.
    DownloadQueue imList2;                           ///< For the indexes of texture packs.

    int64_t NeedDownCount = -1;  ///< The bytes of the needed files; -1 before the check, as is the next.
    int64_t curNeedDown = -1;    ///< How many of them have arrived.
    int64_t allFileLength = 0;   ///< The bytes of the files that the check left pending.

    // The scripts' own.
    bool canDownLoad = false;
    int64_t curNeed = 0, curAllFile = 0;

private:
    void Tick(const Frame& frame) override;
    void OnDestroy() override;

    void StopEverything();
    void TakeCheckResult();
    void Follow(UpdatePlan plan);
    void Finish();

    static inline Ref<PacketDownLoadMgr> packetDownLoadMgr;

    Action FinishCallBack, FinishCallBack1;
    std::future<UpdatePlan> check;
    std::optional<NeededDownloads> needed;
    std::jthread downLoadThred;
    bool recordsEdited = false;  ///< Since the table was last written whole.
};

}  // namespace tamrel
