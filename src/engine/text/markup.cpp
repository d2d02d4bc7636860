/*
 * Turns rich text into characters that each carry their own size, colour, style and link, with
 * pictures and links listed beside them. `Parser` walks the text once: at an opening bracket it
 * tries a tag, and a tag it cannot use stays as ordinary text. Sizes, colours, bold and italic
 * each have their own stack, so such tags may overlap freely. The methods that handle a tag return
 * false only when they have changed nothing, which lets `TakeTag` fall back to plain text.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "base/utf8.h"

namespace tamrel {
namespace {

constexpr float kSpriteScale = 1.2f;
constexpr float kWidestQuad = 20;

float SaneSize(float size) {
    // Written so that NaN fails the comparison and becomes 1.
    return size >= 1 ? std::min(size, kLargestFontSize) : 1;
}

std::optional<float> ParseFinite(std::string_view text) {
    const auto number = ParseNumber<float>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// What stands between `key` and the next attribute or the end of the tag. A name may hold spaces.
std::string_view Attribute(std::string_view attributes, std::string_view key) {
    // Keys are passed with the space before and the `=` after them. In `quad name=a b size=20` the
    // value of the name is cut at the last space before the next `=`, leaving `a b`.
    const size_t start = attributes.find(key);
    if (start == std::string_view::npos) return {};
    std::string_view value = attributes.substr(start + key.size());
    if (const size_t next = value.find('='); next != std::string_view::npos)
        value = value.substr(0, value.rfind(' ', next));
    else if (value.ends_with('/'))
        value.remove_suffix(1);
    return Unquoted(Trim(value));
}

/// The values that nested tags of one kind have set, above the one that holds outside them all.
template <class Value>
class Nesting {
public:
    explicit Nesting(Value outermost) : outermost(outermost) {}

    Value Current() const { return opened.empty() ? outermost : opened.back(); }

    bool Open(std::optional<Value> value) {
        if (value) opened.push_back(*value);
        return value.has_value();
    }

    bool Close() {
        if (opened.empty()) return false;
        opened.pop_back();
        return true;
    }

private:
    Value outermost;
    std::vector<Value> opened;
};

class Parser {
public:
    explicit Parser(const TextStyle& style)
        : style(style), colors(ToColor32(style.color)), sizes(SaneSize(style.fontSize)) {}

    StyledText Parse(std::string_view text) && {
        result.characters.reserve(CountCharacters(text));
        while (!text.empty()) {
            if (style.richText && text.front() == '<' && TakeTag(text)) continue;
            Add(TakeCharacter(text));
            ++source;
        }
        return std::move(result);
    }

private:
    bool TakeTag(std::string_view& text) {
        // Stopping at the next "<" means that no character is searched twice.
        const size_t end = text.find_first_of("<>", 1);
        // In `a < b <i>` the first `<` meets another before any `>` and is plain text; the second
        // opens a tag.
        if (end == std::string_view::npos || text[end] != '>') return false;
        const std::string_view tag = text.substr(1, end - 1);
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
        // `source` counts characters of the raw text, tags and their two brackets included: in
        // `<b>hi` the `h` is at 3.
        source += static_cast<int>(CountCharacters(tag)) + 2;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Open(std::string_view tag) {
        if (tag == "b") return bold.Open(FontStyle::Bold);
        if (tag == "i") return italic.Open(FontStyle::Italic);
        // Comes before the search for `=`, which would take `quad size` as the name.
        if (tag.starts_with("quad ")) return AddQuad(tag);

        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals), value = Unquoted(tag.substr(equals + 1));
        if (name == "color") return OpenColor(ParseColor(value));
        if (name == "size") return OpenSize(ParseFinite(value));
        if (name == "link" || name == "a") return OpenLink(value);
        return name == "sprite" && AddSprite(ParseNumber<int>(value));
    }

    bool Close(std::string_view name) {
        if (name == "b") return bold.Close();
        if (name == "i") return italic.Close();
        if (name == "color") return colors.Close();
        if (name == "size") return sizes.Close();
        return (name == "link" || name == "a") && std::exchange(link, -1) >= 0;
    }

    bool OpenColor(std::optional<Color> color) {
        // The text's own opacity scales the tag's, so a faded text stays faded: 0.5 of 0.5 gives
        // 0.25.
        return color && colors.Open(ToColor32(*color * Color{1, 1, 1, style.color.a}));
    }

    bool OpenSize(std::optional<float> size) { return size && sizes.Open(SaneSize(*size)); }

    /// Links do not nest: a new one ends the one before.
    bool OpenLink(std::string_view id) {
        // In `<a=x>ab<a=y>c</a>` the first link spans characters 0 to 2 and the second 2 to 3,
        // ends excluded.
        link = static_cast<int>(result.links.size());
        result.links.push_back({std::string(id), Count(), Count()});
        return true;
    }

    bool AddSprite(std::optional<int> index) {
        if (!index || *index < 0) return false;
        AddPicture({Count(), *index, {}, Vector2(sizes.Current() * kSpriteScale)});
        return true;
    }

    bool AddQuad(std::string_view tag) {
        // A missing or unreadable attribute falls back to the current size, or to a square.
        // `size=20 width=1.5` gives 30 by 20, since `width` is a multiple of the height.
        const float height = SaneSize(ParseFinite(Attribute(tag, " size=")).value_or(sizes.Current()));
        const float aspect = std::clamp(ParseFinite(Attribute(tag, " width=")).value_or(1), 0.0f, kWidestQuad);
        AddPicture({Count(), -1, std::string(Attribute(tag, " name=")), {height * aspect, height}});
        return true;
    }

    void AddPicture(InlinePicture picture) {
        // The caller took `Count()` before this line, so the picture holds the index of the
        // character added here to stand for it.
        Add(kPictureCharacter);
        result.characters.back().picture = static_cast<int>(result.pictures.size());
        result.pictures.push_back(std::move(picture));
    }

    void Add(char32_t code) {
        const FontStyle fontStyle = style.fontStyle | bold.Current() | italic.Current();
        result.characters.push_back({code, source, sizes.Current(), colors.Current(), fontStyle, link});
        // Counted after the character is in, so the end lies one past it.
        if (link >= 0) result.links[link].end = Count();
    }

    int Count() const { return static_cast<int>(result.characters.size()); }

    const TextStyle& style;
    Nesting<Color32> colors;
    Nesting<float> sizes;
    Nesting<FontStyle> bold{FontStyle::Normal}, italic{FontStyle::Normal};
    int link = -1;
    int source = 0;
    StyledText result;
};

}  // namespace

StyledText ParseMarkup(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

}  // namespace tamrel
