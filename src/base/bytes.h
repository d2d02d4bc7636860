#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamrel {

/// Binary data is held in strings, as it is in Lua, so that it crosses to scripts and files without conversion.
using Bytes = std::string;
using ByteView = std::string_view;

// For the C libraries, which take bytes as unsigned char.
inline const unsigned char* UnsignedBytes(ByteView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
inline unsigned char* UnsignedBytes(Bytes& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);

std::string ToBase64(ByteView bytes);

/// Skips white space. Gives nothing when the text is not Base64.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace tamrel
