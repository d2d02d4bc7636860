#include "resources/update/needed_downloads.h"

#include "base/log.h"
#include "engine/scene/engine.h"
#include "resources/update/my_download.h"

namespace tamrel {

NeededDownloads::NeededDownloads(std::deque<VersionRef> files, std::function<void(const VersionRef&)> onArrival)
    : needFileList(std::move(files)), onArrival(std::move(onArrival)) {
    constexpr size_t kClients = 3;
    while (clients.size() < std::min(kClients, needFileList.size()))
        clients.emplace_back(Engine::Current().MainThread());
}

void NeededDownloads::StartMore() {
    for (int started = 0; started < kStartsPerFrame && downCount > 0 && !needFileList.empty(); ++started) {
        --downCount;
        DownLoadByEngine(needFileList.front());
        needFileList.pop_front();
    }
}

void NeededDownloads::DownLoadByEngine(const VersionRef& record) {
    const auto complete = [this, record](const HttpResponse& response) {
        if (response.Succeeded()) {
            ++downCount;
            return onArrival(record);
        }
        Log(LogLevel::Error, response.error);
        if (MyDownload::AppIsRunning()) DownLoadByEngine(record);
    };
    clients[turn++ % clients.size()].Get(MyDownload::FileRequest(record->Url(), record->Order()), complete);
}

}  // namespace tamrel
