#include "base/file.h"
#include "base/path.h"
#include "core/config/config.h"
#include "engine/io/http.h"
#include "net_platform/utility/host_links.h"
#include "net_platform/utility/mobile_utility.h"

namespace tamrel {
namespace {

using enum HostPart;
using Member = ZipVersionFile::ZipVersionFileObject;

void CopyPack(const std::string& oldPath, const std::string& newPath, bool replace) {
    const HostRef assets = HostLinks::Current().Get(AssetManager), utility = HostLinks::Current().Get(Utility);
    if (!assets || !utility) return;
    // An older pack may still lie there, and the new table's offsets would cut rubbish out of it.
    if (!utility->Call<bool>("CopyFile", assets, oldPath, newPath, replace) && replace)
        throw Error("the pack {} could not be copied to {}", oldPath, newPath);
}

void CutOut(const Member& member, bool keepExisting) {
    if (member.zipCount == 0) return;
    const std::string folder = Config::PlatformFolder();
    std::string source, destination;
    const bool namesAreSafe = Guarded([&] {
        source = PathUnder(folder, member.zipFileName);
        destination = PathUnder(folder, member.fileName);
    });
    if (!namesAreSafe || (keepExisting && FileExists(destination))) return;
    if (member.zipPosition < 0 || member.zipCount < 0 || member.zipCount > INT32_MAX)
        throw Error("{}: {} bytes at {} is no possible place for {}", source, member.zipCount, member.zipPosition,
                    member.fileName);

    const File pack(source, File::Mode::Read);
    FileReplacement file(destination);
    pack.ReadInPieces(member.zipPosition, member.zipCount, [&](ByteView piece) { file.Append(piece); });
    file.Commit();
}

void Unpack(std::string_view method, const std::string& archive, const std::string& newPath, bool replace) {
    if (MobileUtility::GetCurrentActivity())
        HostCall<>{fmt::format("{}:  ", method), LogLevel::Error}(Utility, method, AssetManager, archive, newPath,
                                                                  replace);
}

}  // namespace

bool MobileUtility::CopyLuaFile(const ZipVersionFile& zipVersionFile, const Member& item, Text oldPath, Text newPath,
                                bool bIsOverride, bool isLocal) {
    return Guarded([&] {
        // Callers build both paths from the pack's name.
        PathUnder(Config::PlatformFolder(), item.fileName);
        CopyPack(oldPath, newPath, bIsOverride);
        const auto members = zipVersionFile.list1Values.find(item.fileName);
        if (members == zipVersionFile.list1Values.end()) return;
        for (const Member& member : members->second) CutOut(member, isLocal);
    });
}

std::optional<Bytes> MobileUtility::ReadByteFormStreampath(Text path) {
    return ReadPackagedFile(path);
}

void MobileUtility::UnZipFile(Text zipFile, Text newPath, bool bIsOverride) {
    Unpack("UnZipFile", zipFile, newPath, bIsOverride);
}

void MobileUtility::UnLZMA(Text zipFile, Text newPath, bool bIsOverride) {
    Unpack("UnLZMA", zipFile, newPath, bIsOverride);
}

void MobileUtility::InstallAPK(Text apkPath) {
    LogInfo("apkPath: {}", apkPath);
    HostCall<>{"InstallAPK: "}(Utility, "InstallAPK", Activity, apkPath);
}

}  // namespace tamrel
