#pragma once

#include <string>

namespace tamrel {

/// What may be typed.
enum class InputKind { Line, Lines, Integer, Decimal, Password };

/// A text with a caret and a selection. Positions count characters.
class TextEditor {
public:
    InputKind kind = InputKind::Line;
    int characterLimit = 0;  ///< 0 is none.

    const std::u32string& Characters() const { return characters; }
    int Length() const { return static_cast<int>(characters.size()); }

    int Caret() const { return caret; }
    int SelectionStart() const { return std::min(anchor, caret); }
    int SelectionEnd() const { return std::max(anchor, caret); }
    bool HasSelection() const { return anchor != caret; }
    std::u32string Selection() const { return characters.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    /// With `extend` the other end of the selection stays where it is.
    void MoveTo(int position, bool extend);
    void Select(int from, int to);

    /// The next position to the left (-1) or the right (1), or the next start of a word.
    int Neighbour(int position, int direction, bool byWord) const;
    void SelectWordAt(int position);

    /// Replaces the selection by those of the characters that are allowed and fit.
    void Insert(std::u32string_view typed);

    /// Erases the selection, or else up to the neighbouring position.
    void Erase(int direction, bool byWord);

private:
    bool Allows(char32_t character) const;

    std::u32string characters;
    int anchor = 0, caret = 0;
};

}  // namespace tamrel
