#include "resources/update/needed_downloads.h"

#include "base/log.h"
#include "engine/scene/engine.h"
#include "resources/update/my_download.h"

namespace tamrel {

NeededDownloads::NeededDownloads(std::deque<VersionRef> files, std::function<void(const VersionRef&)> onArrival)
    : needFileList(std::move(files)), onArrival(std::move(onArrival)) {}

NeededDownloads::~NeededDownloads() {
    for (HttpDownload& download : slots) download.Cancel();
}

void NeededDownloads::StartMore() {
    for (int started = 0; started < kStartsPerFrame && slots.size() < kSlots && !needFileList.empty(); ++started) {
        DownLoadByEngine(needFileList.front(), slots.emplace(slots.end()));
        needFileList.pop_front();
    }
}

void NeededDownloads::DownLoadByEngine(const VersionRef& record, Slot slot) {
    const auto complete = [this, record, slot](const HttpResponse& response) {
        if (response.Succeeded()) {
            slots.erase(slot);
            return onArrival(record);
        }
        Log(LogLevel::Error, response.error);
        if (MyDownload::AppIsRunning()) DownLoadByEngine(record, slot);
    };
    *slot = Service<HttpClient>().Get(MyDownload::FileRequest(record->Url(), record->Order()), complete);
}

}  // namespace tamrel
