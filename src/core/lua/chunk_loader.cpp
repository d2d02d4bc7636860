/*
 * Turns a chunk name into a file path and reads that file, either from the packed folder or from
 * the source folders. Both ways go through the same test that the path stays in its folder and
 * exists.
 */
#include "core/lua/chunk_loader.h"

#include "base/file.h"
#include "base/path.h"
#include "core/config/config.h"

namespace tamrel {
namespace {

std::string LuaFileName(std::string_view name) {
    // "Main" and "Main.lua" both become "Main.lua".
    return std::string(name) + (name.ends_with(".lua") ? "" : ".lua");
}

std::optional<std::string> ExistingUnder(const std::string& folder, const std::string& fileName) {
    std::optional<std::string> path = TryPathUnder(folder, fileName);
    if (path && !FileExists(*path)) path.reset();
    return path;
}

}  // namespace

const std::string& ChunkLoader::GetOSDir() {
    return Config::p;
}

std::optional<Bytes> ChunkLoader::Read(std::string_view name) {
    // In packed mode "ui/Bag" leads to "luabyte/ui/Bag.lua.bytes".
    const std::optional<std::string> path =
        beZip ? ExistingUnder(Config::persistentDataPath + "/" + GetOSDir() + "/luabyte", LuaFileName(name) + ".bytes")
              : FindSource(name);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

std::optional<std::string> ChunkLoader::FindSource(std::string_view name) {
    // The Lua folder comes first, so its file wins over one of the same name in the table folder.
    for (const std::string& folder : {Config::luaDir(), Config::tableDir()})
        if (std::optional<std::string> path = ExistingUnder(folder, LuaFileName(name))) return path;
    return std::nullopt;
}

std::string ChunkLoader::ChunkName(std::string_view name) {
    if (!Config::openLuaDebugger) return std::string(name);
    return FindSource(name).value_or(std::string(name));
}

}  // namespace tamrel
