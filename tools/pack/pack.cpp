/*
 * Packs a source tree into resources and publishes them as an app folder and a server folder. The
 * packers fill one shared set of files, and mistakes are collected along the way so that they can
 * be thrown together with those of the caller's check. The whole release is then put together in
 * memory, and writing starts only when that has succeeded.
 */
#include "pack/pack.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "formats/config_text.h"
#include "formats/dependency_table.h"
#include "pack/art/art.h"
#include "pack/bundles.h"
#include "pack/dependencies.h"
#include "pack/maps.h"
#include "pack/publish.h"

namespace tamrel {
namespace {

void PackScripts(const std::string& folder, PackedResources& resources) {
    for (auto& [name, bytes] : ReadFolder(folder)) {
        if (!name.ends_with(".lua")) continue;
        // "ui/main.lua" becomes "luabyte/ui/main.lua.bytes", with "scripts/ui/main.lua" noted as
        // its source.
        const std::string path = "luabyte/" + name + ".bytes";
        AddFile(resources.files, path, std::move(bytes));
        resources.sources[{path, ""}] = "scripts/" + name;
    }
}

// Gives an empty string when the file or the key is absent.
std::string ConfigUrlOf(const FileSet& app) {
    const auto local = app.find("ConfigINI.ini");
    if (local == app.end()) return "";
    for (const auto& [key, value] : ReadConfigText(local->second))
        if (key == "CONFIG_URL") return std::string(value);
    return "";
}

/// The folder may be live, so nothing is announced before it is there.
void WriteServerFolder(const std::string& folder, FileSet files) {
    FileSet lists, configuration;
    configuration.insert(files.extract(std::string(kRemoteConfigName)));
    // The iterator moves on before the extraction, which would invalidate it if it still stood on
    // the extracted file.
    for (auto next = files.begin(); next != files.end();)
        if (const auto file = next++; IsServerList(file->first)) lists.insert(files.extract(file));
    // Lists follow the files they name, and the configuration follows the lists whose versions it
    // gives. A client reading in between still finds the old configuration.
    for (const FileSet* stage : {&files, &lists, &configuration}) WriteFolder(folder, *stage);
}

}  // namespace

PackMistakes::PackMistakes(const Mistakes& lines)
    : std::runtime_error(fmt::format("{}", fmt::join(lines, "\n"))), count(lines.size()) {}

PackedResources PackResources(const std::string& source) {
    if (!FolderExists(source)) throw Error("{} is not a folder", source);
    PackedResources packed{.files = ReadFolder(PathUnder(source, "files"))};
    FileSet& resources = packed.files;
    PackScripts(PathUnder(source, "scripts"), packed);
    PackBundles(PathUnder(source, "bundles"), resources, packed.sources, packed.mistakes);
    PackFrameModels(PathUnder(source, "models"), resources);
    PackTiles(PathUnder(source, "tiles"), resources);
    PackMaps(PathUnder(source, "maps"), resources, packed.mistakes);
    PackAtlases(PathUnder(source, "atlases"), resources);
    PackAudio(PathUnder(source, "audio"), resources);
    // Has to come last, because the table is made from all the resources gathered above.
    AddFile(resources, std::string(kDependencyTableName), DependencyTableOf(resources));
    return packed;
}

PackSummary Pack(const std::string& source, const std::string& out, const std::string& url, const ContentCheck& check) {
    const PackedResources resources = PackResources(source);
    Mistakes mistakes = resources.mistakes;
    if (check) std::ranges::move(check(resources), std::back_inserter(mistakes));
    if (!mistakes.empty()) throw PackMistakes(mistakes);
    // Settings are read after the mistakes are thrown, so an error in pack.json shows only once
    // the sources pass.
    PackSettings settings = PackSettings::Read(PathUnder(source, "pack.json"));
    // Must precede publishing, which writes the url into both configurations.
    if (!url.empty()) settings.url = url;

    Release release{.app = ReadFolder(PathUnder(source, "app"))};
    PublishResources(resources.files, settings, release);
    PublishLibraries(ReadFolder(PathUnder(source, "libraries")), settings, release);
    PublishConfiguration(settings, release);
    WriteFolder(PathUnder(out, "app"), release.app);
    WriteServerFolder(PathUnder(out, "server"), std::move(release.server));
    return {
        .resourceCount = resources.files.size(), .version = settings.version, .configUrl = ConfigUrlOf(release.app)};
}

}  // namespace tamrel
