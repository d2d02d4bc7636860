#pragma once

#include <string_view>
#include <vector>

namespace tamrel {

/// Two to four numbers between dots, which may have white space around them. As lists they compare as versions should:
/// 1.2 is lower than 1.2.0. Any other text is an error that names `what`.
std::vector<int> ParseVersion(std::string_view what, std::string_view text);

}  // namespace tamrel
