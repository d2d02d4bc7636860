/*
 * Creates a uniquely named folder under the system's temporary directory, resolves names beneath
 * it and deletes the whole tree on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"

namespace tamrel {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "tamrel-XXXXXX") {
    // mkdtemp overwrites the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw Error("cannot make the folder {}", path);
}

TempFolder::~TempFolder() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::operator/(std::string_view name) const {
    return PathUnder(path, name);
}

std::string TempFolder::Write(std::string_view name, ByteView bytes) const {
    WriteFile(*this / name, bytes);
    return *this / name;
}

}  // namespace tamrel
