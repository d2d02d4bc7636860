#pragma once

#include <map>

#include "base/bytes.h"
#include "base/text.h"

namespace tamrel {

// Which bundles each bundle needs, in load order: an int32 count, and for each record the bundle's path, an int32
// count and that many paths. Numbers are little-endian, and strings are led by their length in groups of 7 bits.
constexpr std::string_view kDependencyTableName = "ref.ref";

/// A later record replaces an earlier one. When the data ends early, `table` has what came before the failure.
void ReadDependencyTable(ByteView bytes, TextMap<std::vector<std::string>>& table);
Bytes WriteDependencyTable(const std::map<std::string, std::vector<std::string>>& table);

}  // namespace tamrel
