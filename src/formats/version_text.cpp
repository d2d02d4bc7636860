#include "formats/version_text.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"

namespace tamrel {

std::vector<int> ParseVersion(std::string_view what, std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view part : Split(text, '.')) numbers.push_back(ParseNumber<int>(Trim(part)).value_or(-1));
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0)
        throw Error("{} must be a version such as 1.2.0, got \"{}\"", what, text);
    return numbers;
}

}  // namespace tamrel
