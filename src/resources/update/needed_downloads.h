#pragma once

#include <deque>

#include "engine/io/http_client.h"
#include "resources/update/version_table.h"

namespace tamrel {

/// Fetches the files without which the game cannot start, each until it has arrived. Destroying it breaks the
/// transfers off. Main thread only.
class NeededDownloads {
public:
    static constexpr int kSlots = 50;
    static constexpr int kStartsPerFrame = 30;

    /// `onArrival` gets each file that is in place and has passed its check.
    NeededDownloads(std::deque<VersionRef> files, std::function<void(const VersionRef&)> onArrival);
    NeededDownloads(const NeededDownloads&) = delete;
    NeededDownloads& operator=(const NeededDownloads&) = delete;

    /// One frame's share.
    void StartMore();
    bool Done() const { return needFileList.empty() && downCount == kSlots; }

private:
    void DownLoadByEngine(const VersionRef& record);

    std::deque<VersionRef> needFileList;  ///< Not started yet.
    int downCount = kSlots;               ///< Free slots. A file keeps its slot through all its tries.
    std::function<void(const VersionRef&)> onArrival;

    /// Used in turn. Each hashes and writes on its own thread, and one thread alone cannot keep up with a fast link.
    std::deque<HttpClient> clients;
    size_t turn = 0;
};

}  // namespace tamrel
