#include "resources/update/packaged_resources.h"

#include <unordered_set>

#include "base/log.h"
#include "base/path.h"
#include "core/config/config.h"
#include "net_platform/utility/mobile_utility.h"
#include "resources/update/version_table.h"

namespace tamrel {
namespace {

using PackRecord = ZipVersionFile::ZipVersionFileObject;

bool StaysInside(const std::string& name) {
    return Guarded([&] { PathUnder(Config::PlatformFolder(), name); });
}

std::string CopyOf(const PackRecord& pack) {
    return PathUnder(Config::PlatformFolder(), pack.fileName);
}

bool Copy(const ZipVersionFile& packaged, const PackRecord& pack, bool onlyMissingMembers) {
    return MobileUtility::CopyLuaFile(packaged, pack, PathUnder(Config::p, pack.fileName), CopyOf(pack), true,
                                      onlyMissingMembers);
}

void MarkPackaged(VersionTable& table, const PackRecord& member) {
    VersionRef record = table.GetObject(member.fileName);
    if (!record) record = std::make_shared<VersionFileObject>(VersionRecord{.fileName = member.fileName});
    record->zipLoad = true;
    record->zipFileName = member.zipFileName;
    record->zipPosition = member.zipPosition;
    record->zipCount = member.zipCount;
    record->zipFileMd5 = record->md5 = member.md5;
    table.AddDicObject(record);
}

/// Tells whether every pack could be copied.
bool Install(VersionTable& table, const ZipVersionFile& packaged) {
    std::unordered_set<std::string> failed;
    for (const PackRecord& pack : packaged.zipList)
        if (StaysInside(pack.fileName) && !Copy(packaged, pack, false)) failed.insert(pack.fileName);

    for (const PackRecord& member : packaged.list1) {
        // A copy that failed halfway may have overwritten the file, so its old record is worth nothing either.
        if (failed.contains(member.zipFileName))
            table.list->Remove(member.fileName);
        else if (StaysInside(member.fileName) && StaysInside(member.zipFileName))
            MarkPackaged(table, member);
    }
    return failed.empty();
}

void RestoreMissingPacks(const ZipVersionFile& packaged) {
    for (const PackRecord& pack : packaged.zipList) {
        if (!StaysInside(pack.fileName) || FileExists(CopyOf(pack))) continue;
        // Only a pack that is missing is tried again.
        if (!Copy(packaged, pack, true) && FileExists(CopyOf(pack))) RemoveFile(CopyOf(pack));
    }
}

}  // namespace

bool MergePackagedResources(VersionTable& table) {
    const auto bytes =
        MobileUtility::ReadByteFormStreampath(PathUnder(Config::PackagedPlatformFolder(), kPackTableName));
    const ZipVersionFile packaged = Within(kPackTableName, [&] { return ZipVersionFile::LoadByByte(bytes); });
    LogInfo("{}  {}", table.versionvalue.load(), packaged.versionV);

    const bool older = table.versionvalue < packaged.versionV;
    if (older) {
        if (!Install(table, packaged)) return true;
        table.versionvalue = packaged.versionV;
    } else if (table.versionvalue == packaged.versionV) {
        RestoreMissingPacks(packaged);
    }
    if (table.checkVersion != 0) return older;
    table.checkVersion = packaged.versionV;
    return true;
}

}  // namespace tamrel
