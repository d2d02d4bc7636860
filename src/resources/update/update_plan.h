#pragma once

#include <deque>

#include "resources/update/version_table.h"

namespace tamrel {

/// What the server's version list asks of this device.
struct UpdatePlan {
    std::deque<VersionRef> needed;
    VersionMap::Entries pending;  ///< Changed, but fetched only on first use.
    int64_t neededBytes = 0, pendingBytes = 0;

    /// The server's records of unchanged files whose local record does not say how to fetch them, such as the
    /// packaged ones. Without these, a damaged copy could never be replaced.
    std::vector<VersionRecord> relocated;

    /// Changes nothing, and fails when the list cannot be read. A name that would leave the platform folder is logged
    /// and left out. A file whose record is current but which is missing, or has another size, counts as changed.
    static UpdatePlan Compare(ByteView versionList, const VersionTable& local, bool skipNeeded);

private:
    void Add(const VersionRef& record, const VersionRecord* old);
};

}  // namespace tamrel
