#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/object/reflected.h"

namespace tamrel {

/// A link of a `LinkImageText`.
class HrefInfo : public Shared {
public:
    static constexpr int kCornersPerCharacter = 4;

    /// The visible text, as a range of corners: every character of the output text counts four, markup included.
    int startIndex = 0, endIndex = 0;
    std::string name, color;
    std::string value;        ///< From "<color=" to "</color>".
    std::vector<Rect> boxes;  ///< One for each line that it is on, in the text's local coordinates.
};

/// Turns every `<a=name><color=c>text</color></a>` into its coloured text, and replaces `links` with their records.
/// It takes time in proportion to the length, whatever the text.
std::string RewriteLinks(std::string_view source, std::vector<std::shared_ptr<HrefInfo>>& links);

}  // namespace tamrel
