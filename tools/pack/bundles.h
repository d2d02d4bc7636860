#pragma once

#include "pack/content.h"

namespace tamrel {

/// Adds a bundle to `resources` for each folder named "<path>.bundle" under `folder`, and for each file outside one.
void PackBundles(const std::string& folder, FileSet& resources);

}  // namespace tamrel
