#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "resources/update/version_table.h"

namespace tamrel {

/// Files that somebody is waiting for, and the threads that fetch them. A file is tried again until it has arrived
/// or the server says that it has none.
class DownloadQueue {
public:
    /// Any thread may add, also before there are workers. Each copy of a record leads to a download.
    void Add(VersionRef record);

    /// Files that are settled leave `pending`, which must outlive the workers.
    void StartWorkers(int count, const std::shared_ptr<VersionTable>& table, VersionMap& pending);

    /// Breaks the running transfers off; their records stay queued.
    void StopWorkers();

private:
    void Work(const std::stop_token& stop, VersionTable& table, VersionMap& pending);
    VersionRef Take(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any filled;
    std::deque<VersionRef> records;
    std::vector<std::jthread> workers;
};

}  // namespace tamrel
