/*
 * Provides the two text steps with which `SDKRoot::Decrypt` restores scrambled content: character
 * replacement, then the resolving of escapes. Both build new text and keep no state.
 */
#include "net_platform/sdk/descrambler.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "base/utf8.h"

namespace tamrel {
namespace {

constexpr size_t kEscapeSize = 6;

std::optional<char32_t> LeadingEscape(std::string_view text) {
    if (text.size() < kEscapeSize || !(text.starts_with("\\u") || text.starts_with("\\U"))) return std::nullopt;
    uint16_t unit = 0;
    const char* end = text.data() + kEscapeSize;
    if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
    return unit;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

}  // namespace

// Later characters also act on text that earlier ones inserted: "ab" with group "ab" and
// replacement "xb" becomes "xbb", then "xxbxb".
std::string ReplaceEach(std::string text, std::string_view group, std::string_view replacement) {
    while (!group.empty()) {
        const std::string_view before = group;
        TakeCharacter(group);
        text = ReplaceAll(text, before.substr(0, before.size() - group.size()), replacement);
    }
    return text;
}

std::string ResolveEscapes(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        auto character = LeadingEscape(text);
        if (!character) {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(kEscapeSize);
        // 0 is no low surrogate, so a missing second escape never makes a pair.
        const char32_t next = LeadingEscape(text).value_or(0);
        if ((*character & 0xFC00) == 0xD800 && (next & 0xFC00) == 0xDC00) {
            // D83D and DE00 give 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
            character = 0x10000 + ((*character & 0x3FF) << 10 | (next & 0x3FF));
            text.remove_prefix(kEscapeSize);
        }
        AppendUtf8(result, *character);
    }
    return result;
}

}  // namespace tamrel
