#pragma once

#include <map>
#include <string>

#include "base/bytes.h"

namespace tamrel {

/// Files by path. Sorted, so that the same source always gives the same output.
using FileSet = std::map<std::string, Bytes>;

/// The source file, by its path in the source tree, that a packed file was made from: for a resource file under
/// {its path, ""}, for an entry of a bundle under {the bundle's path, the entry's file name}.
using Sources = std::map<std::pair<std::string, std::string>, std::string>;

/// Fails when the set has a file of this path already.
void AddFile(FileSet& files, std::string path, Bytes bytes);

/// Every file in and under a folder, apart from hidden ones.
FileSet ReadFolder(const std::string& folder);

/// Writes the files that differ from what the folder holds. Nothing is removed: players in mid-update may need it.
void WriteFolder(const std::string& folder, const FileSet& files);

}  // namespace tamrel
