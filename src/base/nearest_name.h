#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamrel {

/// The candidate that a slip of the keys would most likely have turned into `typed`: at most two letters added, left
/// out, changed or swapped, ignoring case, and fewer for a short name. Empty when none is that close, or when two are
/// equally close.
std::string_view NearestName(std::string_view typed, const std::vector<std::string_view>& candidates);

/// " (did you mean \"name\"?)" for the nearest candidate, or nothing.
std::string DidYouMean(std::string_view typed, const std::vector<std::string_view>& candidates);

}  // namespace tamrel
