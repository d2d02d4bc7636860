#include "resources/update/update_plan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/log.h"
#include "base/path.h"
#include "core/config/config.h"

namespace tamrel {
namespace {

/// The sizes come from outside, and only feed the progress display.
void AddSize(int64_t& total, int64_t size) {
    if (size > 0 && size <= INT64_MAX - total) total += size;
}

/// Looks at the files under one folder. A start looks at every listed file, so each look is one call to the system,
/// from the folder that is kept open, and allocates nothing.
class FolderLook {
public:
    explicit FolderLook(std::string path)
        : path(std::move(path)), folder(open(this->path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderLook() {
        if (folder >= 0) close(folder);
    }
    FolderLook(const FolderLook&) = delete;
    FolderLook& operator=(const FolderLook&) = delete;

    /// Whether the name leads to a file inside the folder; one that does not is logged. Most names plainly stay
    /// inside, and only the others are given to the full check.
    bool Admits(std::string_view name) const {
        const bool plain =
            !name.empty() && !name.starts_with('/') && name.find("..") == name.npos && name.find('\0') == name.npos;
        return plain || Guarded([&] { PathUnder(path, name); });
    }

    /// A file that was deleted or cut short since it was recorded has to come again, or it would stay lost.
    bool HoldsFile(const std::string& name, int64_t size) const {
        const size_t slashes = name.find_first_not_of('/');
        struct stat found {};
        return slashes != name.npos && fstatat(folder, name.c_str() + slashes, &found, 0) == 0 &&
               S_ISREG(found.st_mode) && found.st_size == size;
    }

private:
    const std::string path;
    const int folder;  ///< -1 when the folder is missing, and then so is every file.
};

}  // namespace

UpdatePlan UpdatePlan::Compare(ByteView versionList, const VersionTable& local, bool skipNeeded) {
    const FolderLook look(Config::PlatformFolder());
    UpdatePlan plan;
    ReadVersionList(versionList, [&](VersionRecord& listed) {
        if (!look.Admits(listed.fileName)) return;
        const VersionRef old = local.GetObject(listed.fileName);
        if (old && old->md5 == listed.md5 && look.HoldsFile(listed.fileName, listed.fileCount)) {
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
