#pragma once

#include <list>

#include "engine/io/http_client.h"
#include "engine/scene/component.h"
#include "formats/library_manifest.h"

namespace tamrel {

/// Replaces the engine's libraries with the server's newer ones, and restarts the app.
class MyDownLoadFileInfoMgr : public Component {
public:
    /// Blocks until the server's manifest is there. With nothing to replace, it calls `callBack` before it returns.
    /// Otherwise `callBack` never runs, and the downloads last as long as `host`, the start-up object.
    static void DownLoadSoLibs(SceneObject& host, const Action& callBack);

private:
    struct Fetch {
        MyDownLoadFileInfo entry;
        std::string url, target;
        HttpDownload requset;
    };
    using Fetches = std::list<Fetch>;

    static Fetches Pick(const LibraryManifest& local, const LibraryManifest& server, const std::string& abi);

    void OnDestroy() override;
    void Begin(LibraryManifest next, Fetches picked);
    void DownloadFileHttp(Fetches::iterator fetch);
    void OnFetched(Fetches::iterator fetch, const HttpResponse& response);
    Routine DownLoadLibProgress();

    LibraryManifest merged;  ///< What the local manifest becomes once the last file is written.
    Fetches download;
    int64_t maxSize = 0;
};

}  // namespace tamrel
