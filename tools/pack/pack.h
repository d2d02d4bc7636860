#pragma once

#include <string>

namespace tamrel {

/// Turns a source tree into `out`/app, the app folder, and `out`/server, which a static web server serves.
/// docs/content.md describes the source tree. Nothing is written unless all of it could be packed.
void Pack(const std::string& source, const std::string& out);

}  // namespace tamrel
