#pragma once

#include <list>

#include "engine/io/http_client.h"
#include "engine/scene/component.h"
#include "formats/library_manifest.h"

namespace tamrel {

/// Replaces the engine's libraries with the server's newer ones, and restarts the app.
class MyDownLoadFileInfoMgr : public Component {
public:
    /// Fetches the server's manifest while the frames go on, asking again at once after each failed attempt. With
    /// nothing to replace, it calls `callBack` in a later frame. Otherwise `callBack` never runs, and the downloads
    /// last as long as `host`, the start-up object.
    static void DownLoadSoLibs(SceneObject& host, const Action& callBack);

    /// The wait before a file that arrived damaged is fetched again, which doubles up to the longest.
    static constexpr double kFirstPause = 1, kLongestPause = 64;

private:
    struct Fetch {
        MyDownLoadFileInfo entry;
        std::string url, target;
        HttpDownload requset;
        double pause = 0;
    };
    using Fetches = std::list<Fetch>;

    static Fetches Pick(const LibraryManifest& local, const LibraryManifest& server, const std::string& abi);

    void OnDestroy() override;
    void FetchManifest();
    void OnManifest(const HttpResponse& response);
    void Compare(ByteView body);
    void GoOn();
    void Begin(Fetches picked);
    void DownloadFileHttp(Fetches::iterator fetch);
    void OnFetched(Fetches::iterator fetch, HttpResponse& response);
    void OnInstalled(Fetches::iterator fetch, std::string failure);
    Routine FetchAgainLater(Fetches::iterator fetch);
    Routine DownLoadLibProgress();

    std::string abi, manifestUrl;
    Action callBack;
    LibraryManifest merged;  ///< The local manifest, and what it becomes once the last file is written.
    HttpDownload manifestRequest;
    Fetches download;
    int64_t maxSize = 0;
};

}  // namespace tamrel
