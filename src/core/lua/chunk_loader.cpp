#include "core/lua/chunk_loader.h"

#include "base/file.h"
#include "base/path.h"
#include "core/config/config.h"

namespace tamrel {
namespace {

std::optional<Bytes> ReadUnder(const std::string& folder, const std::string& fileName) {
    const std::optional<std::string> path = TryPathUnder(folder, fileName);
    if (!path || !FileExists(*path)) return std::nullopt;
    return ReadFile(*path);
}

}  // namespace

const std::string& ChunkLoader::GetOSDir() {
    return Config::p;
}

std::optional<Bytes> ChunkLoader::Read(std::string_view name) {
    const std::string fileName = std::string(name) + (name.ends_with(".lua") ? "" : ".lua");
    if (beZip) return ReadUnder(Config::persistentDataPath + "/" + GetOSDir() + "/luabyte", fileName + ".bytes");

    for (const std::string& folder : {Config::luaDir(), Config::tableDir()})
        if (std::optional<Bytes> chunk = ReadUnder(folder, fileName)) return chunk;
    return std::nullopt;
}

}  // namespace tamrel
