#pragma once

#include <string_view>
#include <vector>

namespace tamrel {

struct ConfigLine {
    std::string_view key, value;
};

/// Reads "key=value" lines, trimmed, in order. A line without "=" is skipped, and so is what follows a second "=".
/// There are no comments, and a byte-order mark is part of the first key.
std::vector<ConfigLine> ReadConfigText(std::string_view text);

}  // namespace tamrel
