#include <cstdlib>

#include "base/utf8.h"
#include "fuzz/fuzz_entry.h"
#include "widgets/hud/link_markup.h"

namespace tamrel {
namespace {

/// Every link's range of corners must lie inside the rewritten text.
void LinkMarkup(ByteView input) {
    std::vector<std::shared_ptr<HrefInfo>> links;
    const std::string output = RewriteLinks(input, links);
    const auto corners = static_cast<int>(HrefInfo::kCornersPerCharacter * CountCharacters(output));
    for (const auto& link : links)
        if (link->startIndex < 0 || link->startIndex > link->endIndex || link->endIndex > corners) std::abort();
}

const FuzzEntry kTable[] = {{"link_markup", &LinkMarkup}};

}  // namespace

std::span<const FuzzEntry> HudFuzzEntries() {
    return kTable;
}

}  // namespace tamrel
