#pragma once

#include <string>
#include <string_view>

namespace tamrel {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes one character off the front of a text that is not empty. An invalid byte gives the replacement character.
char32_t TakeCharacter(std::string_view& text);

/// Surrogates and numbers beyond Unicode are written as the replacement character.
void AppendUtf8(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
size_t CountCharacters(std::string_view text);

/// As `Trim`, for the white space of every script: the no-break and the ideographic space too.
std::string_view TrimUnicode(std::string_view text);

/// The text without its byte-order mark, when it has one.
std::string_view SkipByteOrderMark(std::string_view text);

}  // namespace tamrel
