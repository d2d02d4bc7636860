#pragma once

#include "pack/content.h"

namespace tamrel {

/// The dependency table of the bundles among `resources`, from the "@bundle#asset" references in their JSON. Each
/// bundle gets all that it needs, also through others, with the deepest first.
Bytes DependencyTableOf(const FileSet& resources);

}  // namespace tamrel
