#include "base/utf8.h"

#include <bit>

namespace tamrel {
namespace {

bool IsScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

size_t EncodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || text.size() < length - 1) return kReplacementCharacter;
    char32_t character = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    if (!IsScalarValue(character) || EncodedLength(character) != length) return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return character;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (!IsScalarValue(character)) character = kReplacementCharacter;
    const size_t length = EncodedLength(character);
    const unsigned leadBits = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadBits | character >> 6 * (length - 1));
    for (size_t rest = length - 1; rest-- > 0;) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view TrimUnicode(std::string_view text) {
    constexpr std::u32string_view kSpaces = U"\t\n\v\f\r \x85\xA0\u1680\u2028\u2029\u202F\u205F\u3000";
    const char *begin = nullptr, *end = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        const char32_t character = TakeCharacter(text);
        if (kSpaces.find(character) != kSpaces.npos || (character >= 0x2000 && character <= 0x200A)) continue;
        if (!begin) begin = start;
        end = text.data();
    }
    return {begin, end};
}

std::string_view SkipByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

}  // namespace tamrel
