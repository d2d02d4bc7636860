/*
 * The command line of the packer: it checks the arguments, runs Pack with the client's own check
 * as a callback, and reports the outcome. Success goes to the standard output and failures to the
 * error output. The exit code is 0 for success, 1 when packing failed and 2 for wrong arguments.
 */
#include <cstdio>

#include <fmt/format.h>

#include "app/content_check.h"
#include "base/error.h"
#include "pack/pack.h"

namespace tamrel {
namespace {

/// The mistakes that the client would find in the packed content.
Mistakes CheckWithTheClient(const PackedResources& packed) {
    return CheckContent(packed.files, [&](std::string_view resource, std::string_view entry) {
        // Leads a mistake in a packed file back to its source file. An empty entry stands for the
        // resource itself; what has no known source is named by its packed path.
        const auto source = packed.sources.find({std::string(resource), std::string(entry)});
        if (source != packed.sources.end()) return source->second;
        return entry.empty() ? std::string(resource) : fmt::format("{}: {}", resource, entry);
    });
}

int Run(const std::string& source, const std::string& out, const std::string& url) {
    try {
        const PackSummary summary = Pack(source, out, url, CheckWithTheClient);
        fmt::print("tamrel-pack: wrote {0}/app and {0}/server, {1} resources at version {2}; the app asks {3}\n", out,
                   summary.resourceCount, summary.version, summary.configUrl);
        return 0;
    } catch (const PackMistakes& mistakes) {
        fmt::print(stderr, "{}\ntamrel-pack: {} {} in {}; nothing was written\n", mistakes.what(), mistakes.count,
                   mistakes.count == 1 ? "mistake" : "mistakes", source);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tamrel-pack: {}\n", failure.what());
    }
    // Both handlers end up here.
    return 1;
}

}  // namespace
}  // namespace tamrel

int main(int argc, char** argv) {
    const bool hasUrl = argc == 5 && std::string_view(argv[3]) == "--url";
    // The count is tested first, so argv[1] is read only when it exists. A first argument with a
    // dash, such as "--help", gets the usage text instead of being taken for a folder.
    if ((argc != 3 && !hasUrl) || argv[1][0] == '-') {
        fmt::print(stderr, "usage: tamrel-pack SOURCE OUT [--url ADDRESS]\n");
        return 2;
    }
    return tamrel::Run(argv[1], argv[2], hasUrl ? argv[4] : "");
}
