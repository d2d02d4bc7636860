#pragma once

#include <mutex>
#include <stop_token>

#include "base/callback.h"
#include "base/checked_file.h"
#include "engine/object/reflected.h"
#include "formats/version_records.h"

namespace tamrel {

class CURLE_EngineFile;
class VersionTable;

/// The record of one resource file, with the state of its download and those who wait for it.
class VersionFileObject : public Shared, public VersionRecord {
public:
    enum class MyWebErrorCode {
        NODE,
        FINSIH,         ///< Downloaded and recorded.
        ERROR,          ///< Not worth another try.
        DOWNLOADING,    ///< Still running.
        ReDOWNLOADING,  ///< Worth another try.
        ReADD,
        NotFount,  ///< The server has no such file.
    };

    /// Runs once, on the thread that downloaded the file.
    using Arrival = Callback<void(VersionFileObject&)>;

    explicit VersionFileObject(VersionRecord record = {});
    ~VersionFileObject() override;

    std::string Url() const;

    /// Where the file goes and what it must be. Fails for a name that would leave the platform folder.
    FileOrder Order() const;

    /// Whether the file was downloaded in this run.
    bool IsDownFinish() const;

    /// Waits for the file, and tells whether the caller is to queue the record. When the file has arrived already,
    /// the callback runs at once; while a repeat download is under way, it is not kept.
    bool AddCallback(Arrival callback);

    /// Asks for a damaged file again, and tells whether the caller is to queue the record. That is so once a run.
    bool ReDownLoad(Arrival callback);

    /// Downloads, checks and records the file, and calls those who wait. This is what the download workers run.
    MyWebErrorCode StartDownLoadBy_C(VersionTable& localVersionFile, const std::stop_token& stop = {});

    /// The same for a caller that counts bytes: `size` is this download's, and `curNeedDown` grows by it. `timeout`
    /// is in milliseconds.
    MyWebErrorCode NeedDownLoad(VersionTable& localVersionFile, int timeout, int64_t& size, int64_t& curNeedDown);

    /// The same a piece at a time: after `StartDownLoad`, each `DownLoadSave` stores the `size` bytes that have come.
    MyWebErrorCode StartDownLoad();
    MyWebErrorCode DownLoadSave(VersionTable& localVersionFile, int64_t& size);
    void Cancal();

private:
    void Hold(Arrival callback);
    MyWebErrorCode Judge(int result, const CURLE_EngineFile& transfer, VersionTable& localVersionFile);
    void Finish(VersionTable& localVersionFile);

    mutable std::mutex mutex;
    bool finished = false;
    bool downloading = false;
    std::vector<Arrival> downLoadCallBack;
    std::unique_ptr<CURLE_EngineFile> request;
};

}  // namespace tamrel
