#pragma once

#include "pack/content.h"

namespace tamrel {

/// Adds the bundle of these files. `path` is as in "ui/bag".
void AddBundle(FileSet& resources, std::string_view path, const FileSet& entries);

/// Adds a bundle to `resources` for each folder named "<path>.bundle" under `folder`, and for each file outside one.
/// Says in `sources` which file of `folder` each entry came from, as "bundles/" and its name there. A file that cannot
/// be read is left out, and said in `mistakes`.
void PackBundles(const std::string& folder, FileSet& resources, Sources& sources, Mistakes& mistakes);

}  // namespace tamrel
