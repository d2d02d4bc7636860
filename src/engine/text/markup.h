#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/text/text_style.h"

namespace tamrel {

/// Stands in the text for a sprite or a quad.
constexpr char32_t kPictureCharacter = 0xFFFC;

/// A visible character: anything but the characters of a tag. Spaces and line ends count.
struct StyledCharacter {
    char32_t code = 0;
    int source = 0;  ///< Its index among the characters of the source text; for a picture, that of its tag's "<".
    float size = 0;
    Color32 color;
    FontStyle style = FontStyle::Normal;
    int link = -1;     ///< An index into the links.
    int picture = -1;  ///< An index into the pictures.
};

struct TextLink {
    std::string id;
    int first = 0, end = 0;  ///< Its visible characters.
};

/// Room kept in a line for a picture, which the text's owner draws.
struct InlinePicture {
    int character = 0;
    int sprite = -1;   ///< The index in a sprite sheet; -1 for a quad.
    std::string name;  ///< A quad's name.
    Vector2 size;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<TextLink> links;
    std::vector<InlinePicture> pictures;
};

/// Decodes the text and, when the style is rich, applies these tags:
///
///     <b> <i> <color=#ff8000> <color=red> <size=20> <link=id> <a=id>     each up to its closing tag
///     <sprite=3>  <quad name=smile size=30 width=1.5 />                  a picture
///
/// A tag that is never closed holds to the end. Whatever is not a valid tag, or closes nothing, shows as it was
/// written. Any text is accepted, in time proportional to its length.
StyledText ParseMarkup(std::string_view text, const TextStyle& style);

}  // namespace tamrel
