#pragma once

#include "pack/content.h"

namespace tamrel {

/// The resource files that a source tree gives, by their paths in the client's platform folder.
FileSet PackResources(const std::string& source);

/// Turns a source tree into `out`/app, the app folder, and `out`/server, which a static web server serves.
/// docs/content.md describes the source tree. Nothing is written unless all of it could be packed.
/// A `url` takes the place of the one in the tree's settings.
void Pack(const std::string& source, const std::string& out, const std::string& url = "");

}  // namespace tamrel
