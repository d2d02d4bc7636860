/*
 * Runs ParseMarkup on fuzz input and aborts when a link or a picture in the result points outside
 * the parsed characters.
 */
#include <cstdlib>

#include "engine/text/markup.h"
#include "fuzz/fuzz_entry.h"

namespace tamrel {
namespace {

/// The first byte chooses the style. Every link and picture must point at visible characters.
void Markup(ByteView input) {
    const uint8_t choice = TakeChoice(input);
    // Byte 0xC5 gives size 5, style 3 and rich text; rich text is off for byte 0 alone.
    const TextStyle style{
        .fontSize = float(choice & 0x3F), .fontStyle = FontStyle(choice >> 6 & 3), .richText = choice != 0};
    const StyledText text = ParseMarkup(input, style);
    const int count = static_cast<int>(text.characters.size());
    // The end is exclusive, so it may equal the count.
    for (const TextLink& link : text.links)
        if (link.first < 0 || link.first > link.end || link.end > count) std::abort();
    for (size_t i = 0; i < text.pictures.size(); ++i) {
        const int at = text.pictures[i].character;
        // The range tests come first because they guard the index. The character must also name
        // this same picture.
        if (at < 0 || at >= count || text.characters[at].picture != static_cast<int>(i)) std::abort();
    }
}

const FuzzEntry kTable[] = {{"markup", &Markup}};

}  // namespace

std::span<const FuzzEntry> TextFuzzEntries() {
    return kTable;
}

}  // namespace tamrel
