/*
 * Fills a release with the files that the app carries and those that the server hands out. A
 * resource is served under its path followed by a number made from its content, so changed content
 * gets a new address, and a version list records them all. Resources that the settings choose are
 * also joined into one pack for the app. Libraries share a single version number and have a
 * manifest, while the remote configuration tells the client the current versions.
 */
#include "pack/publish.h"

#include "base/compression.h"
#include "base/digest.h"
#include "base/error.h"
#include "formats/library_manifest.h"
#include "formats/texture_pack.h"
#include "formats/version_records.h"
#include "formats/zip_version_file.h"

namespace tamrel {
namespace {

constexpr std::string_view kPlatformFolder = "Android/";

/// Always 15 digits: no name can run into its number, and a script's numbers hold it exactly.
int64_t VersionOfDigest(const std::string& md5) {
    // Twelve hex digits reach at most 281,474,976,710,655, so the sum stays below
    // 381,474,976,710,656, which is under 2^53 and thus exact in a double. Digits "000000000010"
    // give 100,000,000,000,016.
    constexpr int64_t kLeast = 100'000'000'000'000;
    return kLeast + std::stoll(md5.substr(0, 12), nullptr, 16);
}

/// The client fetches a texture pack's entries as it needs them, and never the whole.
bool IsOfTexturePack(const FileSet& resources, const std::string& name) {
    // An index always counts; a pack counts only when the index of the same stem is among the
    // resources.
    if (!name.ends_with(kPackExtension)) return name.ends_with(kPackIndexExtension);
    return resources.contains(name.substr(0, name.size() - kPackExtension.size()) + std::string(kPackIndexExtension));
}

void PackageWithApp(const FileSet& resources, const PackSettings& settings, FileSet& app) {
    ZipVersionFile table{.versionV = settings.version};
    Bytes pack;
    for (const auto& [name, bytes] : resources) {
        // The client cuts no empty file out of a pack, so such a one has to come from the server.
        if (bytes.empty() || !MatchesAny(settings.packaged, name) || IsOfTexturePack(resources, name)) continue;
        // The offset is the pack's size before the bytes are appended: files of 10 and 20 bytes
        // start at 0 and 10.
        table.list1.push_back({name, Md5Of(bytes), "", std::ssize(pack), std::ssize(bytes)});
        pack += bytes;
    }
    if (!pack.empty()) {
        // Named by its content, so that the offsets in a player's table never lead into another pack.
        const std::string packName = fmt::format("packs/{}.pack", DownloadVersionOf(pack));
        // The pack's name depends on its finished content, so the members can receive it only now.
        for (auto& member : table.list1) member.zipFileName = packName;
        table.zipList.push_back({packName});
        AddFile(app, std::string(kPlatformFolder) + packName, std::move(pack));
    }
    // The table is written even when nothing was packaged.
    AddFile(app, fmt::format("{}{}", kPlatformFolder, kPackTableName), table.S());
}

std::string ConfigText(const std::map<std::string, std::string>& pairs, std::string_view url) {
    constexpr std::string_view kPlaceholder = "{url}";
    std::string text;
    for (auto [key, value] : pairs) {
        // Only a placeholder at the very start is replaced, as in "{url}/news". The check below
        // comes afterwards, so that it covers the inserted url too.
        if (value.starts_with(kPlaceholder)) value.replace(0, kPlaceholder.size(), url);
        if ((key + value).find_first_of("=\n") != std::string::npos)
            throw Error("the configuration key \"{}\" and its value cannot hold \"=\" or a line break", key);
        text += fmt::format("{}={}\n", key, value);
    }
    return text;
}

}  // namespace

int64_t DownloadVersionOf(ByteView content) {
    return VersionOfDigest(Md5Of(content));
}

void PublishResources(const FileSet& resources, const PackSettings& settings, Release& release) {
    std::vector<VersionRecord> records;
    for (const auto& [name, bytes] : resources) {
        const std::string md5 = Md5Of(bytes);
        // Files on demand are still listed and served; only their flag in the record differs.
        const bool onDemand = MatchesAny(settings.onDemand, name) || IsOfTexturePack(resources, name);
        records.push_back({md5, name, std::ssize(bytes), !onDemand, VersionOfDigest(md5)});
        AddFile(release.server, fmt::format("{}{}", name, records.back().downVersion), bytes);
    }
    // The list carries the settings' version instead of a digest, the same number that the remote
    // configuration gives as ANDROID_CDN_VERSION.
    AddFile(release.server, fmt::format("{}{}", kVersionListName, settings.version), WriteVersionList(records));
    PackageWithApp(resources, settings, release.app);
}

void PublishLibraries(const FileSet& libraries, const PackSettings& settings, Release& release) {
    LibraryManifest manifest{.version = settings.libraryVersion};
    const auto publish = [&](std::string_view name, Bytes bytes) {
        AddFile(release.server, fmt::format("{}{}{}", kLibraryFolder, name, manifest.version), std::move(bytes));
    };
    for (const auto& [name, bytes] : libraries) {
        Bytes packed = Compress(bytes);
        // Records digests of both the compressed and the original bytes, but the compressed size.
        // This has to happen before `packed` is moved away.
        manifest.Put(
            {std::string(kLibraryFolder) + name, Md5Of(packed), Md5Of(bytes), static_cast<int32_t>(packed.size())});
        publish(name, std::move(packed));
    }
    // Written after the loop, when the manifest holds every library.
    publish(kLibraryManifestName, manifest.Write());
}

void PublishConfiguration(const PackSettings& settings, Release& release) {
    // Drops all trailing slashes, so that joining with "/" gives exactly one. If nothing else is
    // left, npos + 1 wraps to 0 and the url is empty.
    const std::string url = settings.url.substr(0, settings.url.find_last_not_of('/') + 1);
    std::map<std::string, std::string> remote = settings.config;
    // Insertion does not overwrite, so a key that the settings already configure keeps its value.
    remote.insert({{"ANDROID_CDN", url + "/"},
                   {"ANDROID_CDN_VERSION", std::to_string(settings.version)},
                   {"ANDROID_VERSION", settings.appVersion},
                   {"soVersion", std::to_string(settings.libraryVersion)}});
    AddFile(release.server, std::string(kRemoteConfigName), ConfigText(remote, url));
    // An app folder that brings its own ConfigINI.ini keeps it, since emplace leaves an existing
    // entry alone.
    release.app.emplace("ConfigINI.ini",
                        ConfigText({{"CONFIG_URL", fmt::format("{}/{}", url, kRemoteConfigName)}}, url));
}

// Compares beginnings because published names end in a version number.
bool IsServerList(std::string_view name) {
    return name.starts_with(kVersionListName) ||
           name.starts_with(fmt::format("{}{}", kLibraryFolder, kLibraryManifestName));
}

}  // namespace tamrel
