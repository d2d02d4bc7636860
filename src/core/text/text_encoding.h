#pragma once

#include "base/bytes.h"

namespace tamrel {

/// `Unicode` is UTF-16 and `UTF32` is UTF-32, both little-endian.
enum class Encoding { UTF8, ASCII, Unicode, BigEndianUnicode, UTF32 };

// Text is UTF-8 already, so that encoding changes no byte. What ASCII cannot hold becomes "?", and what is not valid in
// the others becomes the replacement character.

Bytes EncodeText(std::string_view text, Encoding encoding);
std::string DecodeText(ByteView bytes, Encoding encoding);

}  // namespace tamrel
