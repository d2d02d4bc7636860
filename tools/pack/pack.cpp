#include "pack/pack.h"

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "formats/dependency_table.h"
#include "pack/art/art.h"
#include "pack/bundles.h"
#include "pack/dependencies.h"
#include "pack/maps.h"
#include "pack/publish.h"

namespace tamrel {
namespace {

void PackScripts(const std::string& folder, FileSet& resources) {
    for (auto& [name, bytes] : ReadFolder(folder))
        if (name.ends_with(".lua")) AddFile(resources, "luabyte/" + name + ".bytes", std::move(bytes));
}

/// The folder may be live, so nothing is announced before it is there.
void WriteServerFolder(const std::string& folder, FileSet files) {
    FileSet lists, configuration;
    configuration.insert(files.extract(std::string(kRemoteConfigName)));
    for (auto next = files.begin(); next != files.end();)
        if (const auto file = next++; IsServerList(file->first)) lists.insert(files.extract(file));
    for (const FileSet* stage : {&files, &lists, &configuration}) WriteFolder(folder, *stage);
}

}  // namespace

FileSet PackResources(const std::string& source) {
    if (!FolderExists(source)) throw Error("{} is not a folder", source);
    FileSet resources = ReadFolder(PathUnder(source, "files"));
    PackScripts(PathUnder(source, "scripts"), resources);
    PackBundles(PathUnder(source, "bundles"), resources);
    PackFrameModels(PathUnder(source, "models"), resources);
    PackTiles(PathUnder(source, "tiles"), resources);
    PackMaps(PathUnder(source, "maps"), resources);
    PackAtlases(PathUnder(source, "atlases"), resources);
    PackAudio(PathUnder(source, "audio"), resources);
    AddFile(resources, std::string(kDependencyTableName), DependencyTableOf(resources));
    return resources;
}

void Pack(const std::string& source, const std::string& out, const std::string& url) {
    const FileSet resources = PackResources(source);
    PackSettings settings = PackSettings::Read(PathUnder(source, "pack.json"));
    if (!url.empty()) settings.url = url;

    Release release{.app = ReadFolder(PathUnder(source, "app"))};
    PublishResources(resources, settings, release);
    PublishLibraries(ReadFolder(PathUnder(source, "libraries")), settings, release);
    PublishConfiguration(settings, release);
    WriteFolder(PathUnder(out, "app"), release.app);
    WriteServerFolder(PathUnder(out, "server"), std::move(release.server));
}

}  // namespace tamrel
