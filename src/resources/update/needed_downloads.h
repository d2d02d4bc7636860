#pragma once

#include <deque>
#include <list>

#include "engine/io/http_client.h"
#include "resources/update/version_table.h"

namespace tamrel {

/// Fetches the files without which the game cannot start, each until it has arrived. Destroying it breaks the
/// transfers off. Main thread only.
class NeededDownloads {
public:
    static constexpr size_t kSlots = 50;
    static constexpr int kStartsPerFrame = 30;

    /// `onArrival` gets each file that is in place and has passed its check.
    NeededDownloads(std::deque<VersionRef> files, std::function<void(const VersionRef&)> onArrival);
    NeededDownloads(const NeededDownloads&) = delete;
    NeededDownloads& operator=(const NeededDownloads&) = delete;
    ~NeededDownloads();

    /// One frame's share.
    void StartMore();
    bool Done() const { return needFileList.empty() && slots.empty(); }

private:
    using Slot = std::list<HttpDownload>::iterator;

    void DownLoadByEngine(const VersionRef& record, Slot slot);

    std::deque<VersionRef> needFileList;  ///< Not started yet.
    std::list<HttpDownload> slots;        ///< A file keeps its slot through all its tries.
    std::function<void(const VersionRef&)> onArrival;
};

}  // namespace tamrel
