#include "resources/update/update_plan.h"

#include <filesystem>

#include "base/log.h"
#include "base/path.h"
#include "core/config/config.h"

namespace tamrel {
namespace {

/// The sizes come from outside, and only feed the progress display.
void AddSize(int64_t& total, int64_t size) {
    if (size > 0 && size <= INT64_MAX - total) total += size;
}

/// A file that was deleted or cut short since it was recorded has to come again, or it would stay lost.
bool IsInPlace(const std::string& file, int64_t size) {
    std::error_code error;
    const uintmax_t found = std::filesystem::file_size(file, error);
    return !error && std::cmp_equal(found, size);
}

}  // namespace

UpdatePlan UpdatePlan::Compare(ByteView versionList, const VersionTable& local, bool skipNeeded) {
    const std::string folder = Config::PlatformFolder();
    UpdatePlan plan;
    ReadVersionList(versionList, [&](VersionRecord& listed) {
        std::string file;
        if (!Guarded([&] { file = PathUnder(folder, listed.fileName); })) return;
        const VersionRef old = local.GetObject(listed.fileName);
        if (old && old->md5 == listed.md5 && IsInPlace(file, listed.fileCount)) {
            if (old->downVersion != listed.downVersion || old->fileCount != listed.fileCount)
                plan.relocated.push_back(listed);
            return;
        }
        if (listed.needFile && skipNeeded) return;
        plan.Add(std::make_shared<VersionFileObject>(std::move(listed)), old.get());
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
