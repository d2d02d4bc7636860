#include "resources/update/download_queue.h"

#include "base/interrupt.h"
#include "base/log.h"

namespace tamrel {

void DownloadQueue::Add(VersionRef record) {
    if (!record) return;
    const std::lock_guard lock(mutex);
    records.push_back(std::move(record));
    filled.notify_one();
}

void DownloadQueue::StartWorkers(int count, const std::shared_ptr<VersionTable>& table, VersionMap& pending) {
    for (int i = 0; i < count; ++i)
        workers.emplace_back(
            [this, table, &pending](const std::stop_token& stop) { Guarded([&] { Work(stop, *table, pending); }); });
}

void DownloadQueue::StopWorkers() {
    for (std::jthread& worker : workers) worker.request_stop();
    workers.clear();
}

void DownloadQueue::Work(const std::stop_token& stop, VersionTable& table, VersionMap& pending) {
    using enum VersionFileObject::MyWebErrorCode;
    while (const VersionRef record = Take(stop)) {
        const auto outcome = record->StartDownLoadBy_C(table, stop);
        if (outcome == ReDOWNLOADING) Add(record);
        if (outcome == FINSIH || outcome == NotFount) pending.Remove(record->fileName);
    }
}

/// Gives null once the worker is to stop.
VersionRef DownloadQueue::Take(const std::stop_token& stop) {
    constexpr std::chrono::milliseconds kTurn{1};
    std::this_thread::sleep_for(kTurn);
    std::unique_lock lock(mutex);
    filled.wait(lock, stop, [&] { return !records.empty(); });
    if (stop.stop_requested() || Interrupted()) return nullptr;
    VersionRef record = std::move(records.front());
    records.pop_front();
    return record;
}

}  // namespace tamrel
