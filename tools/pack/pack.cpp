#include "pack/pack.h"

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "pack/art/art.h"
#include "pack/bundles.h"

namespace tamrel {
namespace {

void PackScripts(const std::string& folder, FileSet& resources) {
    for (auto& [name, bytes] : ReadFolder(folder))
        if (name.ends_with(".lua")) AddFile(resources, "luabyte/" + name + ".bytes", std::move(bytes));
}

}  // namespace

void Pack(const std::string& source, const std::string& out) {
    if (!FolderExists(source)) throw Error("{} is not a folder", source);
    const FileSet app = ReadFolder(PathUnder(source, "app"));
    FileSet resources = ReadFolder(PathUnder(source, "files"));
    PackScripts(PathUnder(source, "scripts"), resources);
    PackBundles(PathUnder(source, "bundles"), resources);
    PackFrameModels(PathUnder(source, "models"), resources);
    PackTiles(PathUnder(source, "tiles"), resources);
    PackAtlases(PathUnder(source, "atlases"), resources);
    PackAudio(PathUnder(source, "audio"), resources);

    WriteFolder(PathUnder(out, "app"), app);
    WriteFolder(PathUnder(out, "server"), resources);
}

}  // namespace tamrel
