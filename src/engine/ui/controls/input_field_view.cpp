/*
 * Draws the state of an InputField: the characters go to its label, and the selection, composition
 * underline and caret to a TextMarks object below it. Show rebuilds the text after a change, while
 * ShowMarks also runs in each frame of editing, for the blinking. Long text is scrolled by moving
 * the label itself, so the caret has to be measured, revealed and only then converted to the
 * screen.
 */
#include "base/utf8.h"
#include "engine/host/device.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/text_marks.h"
#include "engine/ui/graphics/masks.h"
#include "engine/ui/graphics/text.h"

namespace tamrel {
namespace {

constexpr float kStrokeWidth = 2;
constexpr double kBlinkSeconds = 1.06;

Rect ToScreen(Rect box, Text& label) {
    Canvas* canvas = label.GetCanvas();
    const auto convert = [&](Vector2 point) {
        return WorldToScreen(label.GetTransform().TransformPoint({point, 0}), canvas ? canvas->EventCamera() : nullptr);
    };
    return Rect::Between(convert(box.Min()), convert(box.Max()));
}

TextMarks& MarksOf(Text& label) {
    if (auto* found = label.Owner().GetComponentInChildren<TextMarks>(true)) return *found;
    SceneObject& object = SceneObject::New("Caret", &label.GetRectTransform());
    object.SetLayer(label.Owner().Layer());
    RectTransform& rect = object.AddComponent<RectTransform>();
    // With the same pivot and a full stretch, boxes from the label's layout can be used here
    // unchanged.
    rect.SetPivot(label.GetRectTransform().Pivot());
    rect.Stretch();
    return object.AddComponent<TextMarks>();
}

}  // namespace

std::u32string InputField::ShownCharacters() const {
    std::u32string shown = editor.Characters();
    shown.insert(editor.Caret(), composition);
    // One asterisk per character, composition included, so caret positions still hold.
    if (editor.kind == InputKind::Password) shown.assign(shown.size(), U'*');
    return shown;
}

void InputField::Show() {
    if (!Owner().GetScene()) return;
    const std::u32string shown = ShownCharacters();
    if (placeholder) placeholder->SetEnabled(shown.empty());
    if (!label) return;
    TextStyle style = label->Style();
    // Typed tags must appear as plain characters, and what does not fit is scrolled to instead of
    // cut.
    style.richText = style.truncate = false;
    style.wrap = editor.kind == InputKind::Lines;
    label->SetStyle(style);
    label->SetText(EncodeUtf8(shown));
    if (SceneObject* parent = label->Owner().Parent(); parent && Running()) parent->GetOrAddComponent<RectMask>();
    if (editing) return ShowMarks();
    ScrollTo({});
    if (marks) marks->SetMarks({});
}

void InputField::ScrollTo(Vector2 offset) {
    if (offset == scrolled) return;
    RectTransform& rect = label->GetRectTransform();
    // Moves by the difference only, which keeps the position the label was given: from 10 to 25 it
    // shifts by -15.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + std::exchange(scrolled, offset) - offset);
}

/// Scrolls as little as it can, and never leaves room beside a text that is cut off at the other side.
void InputField::RevealCaret(Rect caret) {
    const Rect area = label->GetRectTransform().LocalRect();
    const TextLayout& layout = label->Layout();
    Box whole{area.Min(), area.Max()};
    for (const Rect& end : {layout.CaretBox(0), layout.CaretBox(layout.ShownCount()), caret})
        whole.Add(Box{end.Min(), end.Max()});
    // For an area from 0 to 100 and text up to 160, the offset stays within 0 and 60. Text that
    // fits leaves only 0.
    Vector2 offset = glm::clamp(scrolled, whole.min - area.Min(), whole.max - area.Max());
    // In that example a caret at 158 to 160 needs an offset of 60; going back to one at 30 to 32
    // lowers it to 30.
    offset = glm::min(glm::max(offset, caret.Max() - area.Max()), caret.Min() - area.Min());
    ScrollTo(editor.kind == InputKind::Lines ? Vector2(0, offset.y) : Vector2(offset.x, 0));
}

void InputField::ShowMarks() {
    if (!label) return;
    const int composedEnd = editor.Caret() + static_cast<int>(composition.size());
    Rect caret = label->Layout().CaretBox(composedEnd);
    caret.width = kStrokeWidth;
    RevealCaret(caret);

    std::vector<TextMarks::Mark> wanted;
    for (Rect box : label->Layout().BoxesOf(editor.SelectionStart(), editor.SelectionEnd()))
        wanted.push_back({box, selectionColor});
    for (Rect box : label->Layout().BoxesOf(editor.Caret(), composedEnd))
        wanted.push_back({{box.x, box.y, box.width, kStrokeWidth}, label->GetColor()});
    // Lit for the first 0.53 seconds after a change, then dark for as long.
    const bool lit = std::fmod(CurrentFrame().unscaledTime - lastChange, kBlinkSeconds) < kBlinkSeconds / 2;
    if (lit && !editor.HasSelection()) wanted.push_back({caret, label->GetColor()});
    if (!marks) marks = MarksOf(*label);
    marks->SetMarks(wanted);

    Device& device = Service<Device>();
    // Runs every frame, so the device is told only of a new area.
    if (const Rect area = ToScreen(caret, *label); device.TypingArea() != area) device.SetTypingArea(area);
}

}  // namespace tamrel
