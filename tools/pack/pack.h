#pragma once

#include <functional>
#include <stdexcept>

#include "pack/content.h"

namespace tamrel {

/// The resource files that a source tree gives, by their paths in the client's platform folder, and their sources.
struct PackedResources {
    FileSet files;
    Sources sources;
    Mistakes mistakes;  ///< In source files that were left out.
};

PackedResources PackResources(const std::string& source);

/// Looks at the packed resources before anything is written, and tells their mistakes.
using ContentCheck = std::function<Mistakes(const PackedResources& resources)>;

/// The mistakes of a source tree, one a line; nothing was written.
class PackMistakes : public std::runtime_error {
public:
    explicit PackMistakes(const Mistakes& lines);

    size_t count;
};

/// What a pack wrote.
struct PackSummary {
    size_t resourceCount = 0;
    int64_t version = 0;
    std::string configUrl;  ///< Where the app asks for its remote configuration.
};

/// Turns a source tree into `out`/app, the app folder, and `out`/server, which a static web server serves.
/// docs/content.md describes the source tree. Nothing is written unless all of it could be packed and checked; the
/// mistakes of every file are told at once, as `PackMistakes`.
/// A `url` takes the place of the one in the tree's settings.
PackSummary Pack(const std::string& source, const std::string& out, const std::string& url = "",
                 const ContentCheck& check = {});

}  // namespace tamrel
