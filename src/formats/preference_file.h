#pragma once

#include <cstdint>
#include <map>
#include <variant>

#include "base/bytes.h"

namespace tamrel {

using PreferenceValues = std::map<std::string, std::variant<int32_t, std::string>, std::less<>>;

// Little-endian: the CRC-32 of all that follows, an int32 count, then for each entry its key, a bool that is true
// for a text, and the text or the int32. Strings are led by their length in groups of 7 bits.

PreferenceValues ReadPreferenceFile(ByteView bytes);
Bytes WritePreferenceFile(const PreferenceValues& values);

}  // namespace tamrel
