/*
 * Edits a text held in memory through a caret and an anchor, the two ends of the selection, which
 * coincide when there is none. Every change to the text goes through Insert: Erase selects what is
 * to go and inserts nothing over it. Positions run from 0 to Length().
 */
#include "engine/ui/controls/text_editor.h"

#include <algorithm>

namespace tamrel {
namespace {

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n' || character == U'\u3000';
}

}  // namespace

void TextEditor::MoveTo(int position, bool extend) {
    caret = std::clamp(position, 0, Length());
    if (!extend) anchor = caret;
}

void TextEditor::Select(int from, int to) {
    MoveTo(from, false);
    MoveTo(to, true);
}

// The loop steps before it tests, so a word start that it begins on is left behind. In "ab cd",
// going right from 0 and going left from 5 both stop at 3.
int TextEditor::Neighbour(int position, int direction, bool byWord) const {
    // Words would give away where a password has its blanks.
    const auto startsWord = [&](int at) {
        return kind != InputKind::Password && IsBlank(characters[at - 1]) && !IsBlank(characters[at]);
    };
    do position += direction;
    while (byWord && position > 0 && position < Length() && !startsWord(position));
    return std::clamp(position, 0, Length());
}

void TextEditor::SelectWordAt(int position) {
    // Starts one further on, so that a position already at the start of a word finds itself.
    const int start = Neighbour(position + 1, -1, true);
    int end = Neighbour(start, 1, true);
    while (kind != InputKind::Password && end > start && IsBlank(characters[end - 1])) --end;
    Select(start, end);
}

bool TextEditor::Allows(char32_t character) const {
    if (characterLimit > 0 && Length() >= characterLimit) return false;
    if (character < U' ' || character == U'\x7f') return character == U'\n' && kind == InputKind::Lines;
    if (kind != InputKind::Integer && kind != InputKind::Decimal) return true;
    if (caret == 0 && characters.starts_with(U'-')) return false;
    if (character == U'-') return caret == 0;
    if (character == U'.') return kind == InputKind::Decimal && characters.find(U'.') == std::u32string::npos;
    return character >= U'0' && character <= U'9';
}

void TextEditor::Insert(std::u32string_view typed) {
    characters.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    caret = SelectionStart();
    // Each character is judged against the text so far: "1.2.3" typed into an empty Decimal text
    // gives "1.23".
    for (char32_t character : typed)
        if (Allows(character)) characters.insert(caret++, 1, character);
    anchor = caret;
}

void TextEditor::Erase(int direction, bool byWord) {
    if (!HasSelection()) MoveTo(Neighbour(caret, direction, byWord), true);
    Insert({});
}

}  // namespace tamrel
