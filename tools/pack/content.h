#pragma once

#include <exception>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/bytes.h"

namespace tamrel {

/// Files by path. Sorted, so that the same source always gives the same output.
using FileSet = std::map<std::string, Bytes>;

/// The source file, by its path in the source tree, that a packed file was made from: for a resource file under
/// {its path, ""}, for an entry of a bundle under {the bundle's path, the entry's file name}.
using Sources = std::map<std::pair<std::string, std::string>, std::string>;

/// What was wrong with source files, one line each, in the order found.
using Mistakes = std::vector<std::string>;

/// A source file's mistake as the packer reports it: "maps/1.json:12:13: ..." where its JSON goes wrong, else
/// "maps/1.json: ...".
std::string MistakeIn(std::string_view source, const std::exception& failure);

/// Reads a source file's JSON, comments allowed. Where it goes wrong is counted in characters, as an editor counts.
nlohmann::json ReadSourceJson(ByteView bytes);

/// Fails when the set has a file of this path already.
void AddFile(FileSet& files, std::string path, Bytes bytes);

/// Every file in and under a folder, apart from hidden ones.
FileSet ReadFolder(const std::string& folder);

/// Writes the files that differ from what the folder holds. Nothing is removed: players in mid-update may need it.
void WriteFolder(const std::string& folder, const FileSet& files);

}  // namespace tamrel
