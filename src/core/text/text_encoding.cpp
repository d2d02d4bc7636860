/*
 * Converts between UTF-8 text and the bytes of the other encodings, one character at a time. Both
 * directions meet at a code point: EncodeText takes one from the text and WriteCharacter stores
 * it, while ReadCharacter rebuilds one from the bytes and DecodeText appends it. The byte order is
 * fixed once, when the reader or writer is made.
 */
#include "core/text/text_encoding.h"

#include "base/utf8.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {
namespace {

constexpr char32_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kSurrogateBits = 0x3FF, kFirstPaired = 0x10000;

std::endian OrderOf(Encoding encoding) {
    return encoding == Encoding::BigEndianUnicode ? std::endian::big : std::endian::little;
}

void WriteCharacter(ByteWriter& writer, char32_t character, Encoding encoding) {
    if (encoding == Encoding::ASCII) {
        writer.Write<uint8_t>(character < 0x80 ? character : '?');
    } else if (encoding == Encoding::UTF32) {
        writer.Write<uint32_t>(character);
    } else if (character < kFirstPaired) {
        writer.Write<uint16_t>(character);
    } else {
        // For 0x1F600, the offset 0xF600 has 0x3D as its upper bits, giving 0xD83D; the lower ten
        // bits, 0x200, give 0xDE00. The low half needs no subtraction, since 0x10000 has none of
        // those bits set.
        writer.Write<uint16_t>(kHighSurrogate | (character - kFirstPaired) >> 10);
        writer.Write<uint16_t>(kLowSurrogate | (character & kSurrogateBits));
    }
}

char32_t ReadCharacter(ByteReader& reader, Encoding encoding) {
    if (encoding == Encoding::ASCII) {
        const auto byte = reader.Read<uint8_t>();
        return byte < 0x80 ? byte : '?';
    }
    if (reader.Remaining() < (encoding == Encoding::UTF32 ? 4U : 2U)) {
        // Consuming the leftover bytes lets the loop in DecodeText end: three bytes of UTF-16 give
        // one character and one replacement.
        reader.Take(reader.Remaining());
        return kReplacementCharacter;
    }
    if (encoding == Encoding::UTF32) return reader.Read<uint32_t>();

    const char32_t first = reader.Read<uint16_t>();
    // Peeks through a copy of the reader, so a unit that turns out not to belong to a pair is
    // still there for the next call.
    const char32_t second = reader.Remaining() < 2 ? 0 : ByteReader(reader).Read<uint16_t>();
    if ((first & ~kSurrogateBits) != kHighSurrogate || (second & ~kSurrogateBits) != kLowSurrogate) return first;
    reader.Take(2);
    return kFirstPaired + ((first & kSurrogateBits) << 10 | (second & kSurrogateBits));
}

}  // namespace

Bytes EncodeText(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::UTF8) return Bytes(text);
    ByteWriter writer(OrderOf(encoding));
    while (!text.empty()) WriteCharacter(writer, TakeCharacter(text), encoding);
    return writer.Finish();
}

std::string DecodeText(ByteView bytes, Encoding encoding) {
    if (encoding == Encoding::UTF8) return std::string(bytes);
    std::string text;
    for (ByteReader reader(bytes, OrderOf(encoding)); !reader.AtEnd();)
        AppendUtf8(text, ReadCharacter(reader, encoding));
    return text;
}

}  // namespace tamrel
