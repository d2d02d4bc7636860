#pragma once

#include <string_view>

namespace tamrel {

/// Puts what stopped the scripts' start over the screen, for a person who has only the screen to go by. It changes
/// nothing that scripts read.
void ShowStartFailure(std::string_view failure);

}  // namespace tamrel
