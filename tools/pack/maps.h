#pragma once

#include "pack/content.h"

namespace tamrel {

/// Adds the walkability, height and tile files of one map, from the JSON that docs/maps.md describes.
void PackMap(int id, ByteView json, FileSet& resources);

/// The same for every "<id>.json" in the folder. A map that cannot be read is left out, and said in `mistakes`.
void PackMaps(const std::string& folder, FileSet& resources, Mistakes& mistakes);

}  // namespace tamrel
