#pragma once

#include "base/color.h"

namespace tamrel {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

inline FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

inline bool Includes(FontStyle style, FontStyle part) {
    return (style | part) == style;
}

/// Sizes, whether from settings or from markup, are held between 1 and this.
constexpr float kLargestFontSize = 500;

/// How a text is set, apart from what its markup changes.
struct TextStyle {
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color;  ///< Its alpha also fades the colours that markup gives.
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    float lineSpacing = 1;    ///< A factor on the distance between baselines.
    float pixelsPerUnit = 1;  ///< Glyphs are drawn, and placed, for a screen with this many pixels to a unit.
    bool richText = true;
    bool wrap = true;
    bool truncate = false;  ///< Leaves out the lines that do not fit the height, but never the first.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace tamrel
