#include "resources/update/update_plan.h"

#include <unordered_set>

#include "base/log.h"
#include "core/config/config.h"

namespace tamrel {
namespace {

/// The sizes come from outside, and only feed the progress display.
void AddSize(int64_t& total, int64_t size) {
    if (size > 0 && size <= INT64_MAX - total) total += size;
}

std::vector<std::string_view> FoldersOf(const LocalIndex& records) {
    std::vector<std::string_view> folders;
    std::unordered_set<std::string_view> seen;
    records.ForEachName([&](std::string_view name) {
        const std::string_view folder = FolderListings::FolderOf(name);
        if ((folders.empty() || folders.back() != folder) && seen.insert(folder).second) folders.push_back(folder);
    });
    return folders;
}

/// A file that was deleted since it was recorded has to come again, or it would stay lost. One that this client
/// downloaded was checked for the recorded size before it was recorded, so it is enough that it is there. Of a file
/// that came out of a packaged pack, or whose size the server now lists differently, the size is looked at too.
bool IsInPlace(FolderListings& files, const LocalIndex::Entry& old, const VersionRecord& listed) {
    if (!old.zipLoad && old.fileCount == listed.fileCount) return files.Holds(listed.fileName);
    return files.Holds(listed.fileName, listed.fileCount);
}

}  // namespace

LocalFiles::LocalFiles(const VersionTable& table, JobPool& pool)
    : table(table), records(table.Index()), files(Config::PlatformFolder(), FoldersOf(*records), pool) {}

UpdatePlan UpdatePlan::Compare(ByteView versionList, LocalFiles& local, bool skipNeeded) {
    UpdatePlan plan;
    // The list and the local table are both written by name, and so are mostly walked in step.
    const LocalIndex::Entry* previous = nullptr;
    ReadVersionList(versionList, [&](VersionRecord& listed) {
        if (!local.files.Admits(listed.fileName)) return;
        const LocalIndex::Entry* old = local.records->FindAfter(previous, listed.fileName);
        if (old) previous = old;
        if (old && local.records->Md5Of(*old) == listed.md5 && IsInPlace(local.files, *old, listed)) {
            if (old->downVersion != listed.downVersion || old->fileCount != listed.fileCount)
                plan.relocated.push_back(listed);
            return;
        }
        if (listed.needFile && skipNeeded) return;
        const VersionRef record = old ? local.table.GetObject(listed.fileName) : nullptr;
        plan.Add(std::make_shared<VersionFileObject>(std::move(listed)), record.get());
    });
    return plan;
}

void UpdatePlan::Add(const VersionRef& record, const VersionRecord* old) {
    if (old) {
        record->zipFileMd5 = old->zipFileMd5;
        record->zipFileName = old->zipFileName;
        record->zipPosition = old->zipPosition;
        record->zipCount = old->zipCount;
    }
    AddSize(record->needFile ? neededBytes : pendingBytes, record->fileCount);
    if (record->needFile)
        needed.push_back(record);
    else
        pending[record->fileName] = record;
}

}  // namespace tamrel
