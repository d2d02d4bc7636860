#pragma once

#include <deque>

#include "resources/update/folder_listings.h"
#include "resources/update/version_table.h"

namespace tamrel {

/// What this device holds, as the check compares it with the server's list.
struct LocalFiles {
    /// Lists the folders of the recorded files on the pool's threads.
    LocalFiles(const VersionTable& table, JobPool& pool);

    const VersionTable& table;
    const std::shared_ptr<const LocalIndex> records;
    FolderListings files;
};

/// What the server's version list asks of this device.
struct UpdatePlan {
    std::deque<VersionRef> needed;
    VersionMap::Entries pending;  ///< Changed, but fetched only on first use.
    int64_t neededBytes = 0, pendingBytes = 0;

    /// The server's records of unchanged files whose local record does not say how to fetch them, such as the
    /// packaged ones. Without these, a damaged copy could never be replaced.
    std::vector<VersionRecord> relocated;

    /// Changes nothing, and fails when the list cannot be read. A name that would leave the platform folder is logged
    /// and left out. A file whose record is current but which is missing counts as changed, and so does one of another
    /// size, where the record cannot vouch for the size.
    static UpdatePlan Compare(ByteView versionList, LocalFiles& local, bool skipNeeded);

private:
    void Add(const VersionRef& record, const VersionRecord* old);
};

}  // namespace tamrel
