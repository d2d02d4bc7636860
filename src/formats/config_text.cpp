/*
 * Splits text into views of its keys and values, so the text must outlive the result.
 */
#include "formats/config_text.h"

#include "base/text.h"
#include "base/utf8.h"

namespace tamrel {

std::vector<ConfigLine> ReadConfigText(std::string_view text) {
    std::vector<ConfigLine> lines;
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> pieces = Split(line, '=');
        // "a=b=c" gives three pieces, of which a and b are used.
        if (pieces.size() > 1) lines.push_back({TrimUnicode(pieces[0]), TrimUnicode(pieces[1])});
    }
    return lines;
}

}  // namespace tamrel
