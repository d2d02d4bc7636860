#include "pack/content.h"

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"

namespace tamrel {

void AddFile(FileSet& files, std::string path, Bytes bytes) {
    if (files.contains(path)) throw Error("two sources would both become {}", path);
    files.emplace(std::move(path), std::move(bytes));
}

FileSet ReadFolder(const std::string& folder) {
    FileSet files;
    for (const std::string& name : ListFiles(folder))
        if (!name.starts_with('.') && name.find("/.") == name.npos) files[name] = ReadFile(PathUnder(folder, name));
    return files;
}

void WriteFolder(const std::string& folder, const FileSet& files) {
    MakeFolders(folder);
    for (const auto& [name, bytes] : files) {
        const std::string path = PathUnder(folder, name);
        if (!FileExists(path) || ReadFile(path) != bytes) WriteFile(path, bytes);
    }
}

}  // namespace tamrel
