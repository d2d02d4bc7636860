#pragma once

#include <string>
#include <string_view>

namespace tamrel {

/// Puts `replacement` in place of the group's first character everywhere, then of its second, and so on.
std::string ReplaceEach(std::string text, std::string_view group, std::string_view replacement);

/// Turns a backslash, a "u" and four hex digits, in either case, into that character. Two that form a surrogate pair
/// give one character, and half a pair gives the replacement character.
std::string ResolveEscapes(std::string_view text);

}  // namespace tamrel
