/*
 * Turns selection, pointer and key events into calls on a TextEditor, then has the label drawn
 * anew. Changes made by the user run through Edit, which redraws first and raises the event only
 * if characters differ. Editing starts in OnSelect and finishes in EndEditing, whichever way it is
 * lost; StopEditing merely gives up the selection. While an input method composes, its text is
 * kept beside the editor's characters and is not part of GetText.
 */
#include "engine/ui/controls/input_field.h"

#include "base/utf8.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"

namespace tamrel {

std::string InputField::GetText() const {
    return EncodeUtf8(editor.Characters());
}

void InputField::Replace(std::string_view to, bool raiseEvent) {
    // A listener that writes the text back must not move the caret.
    if (to == GetText()) return;
    // Selecting everything first makes the insertion take the place of the old text, by the same
    // route as typing.
    const auto replace = [&] {
        editor.Select(0, editor.Length());
        editor.Insert(DecodeUtf8(to));
    };
    // Edit also redraws; the silent way has to call Show itself.
    if (raiseEvent) return Edit(replace);
    replace();
    Show();
}

void InputField::Edit(FunctionRef<void()> change) {
    const std::u32string before = editor.Characters();
    change();
    // Caret moves count as changes here, so the caret is lit right after each one.
    lastChange = CurrentFrame().unscaledTime;
    Show();
    if (editor.Characters() != before) onValueChanged.Raise(GetText());
}

void InputField::SetKind(InputKind to) {
    editor.kind = to;
    Show();
}

void InputField::SetCharacterLimit(int to) {
    editor.characterLimit = to;
    // Counts characters, not bytes: with a limit of 5, a text of 8 keeps its first 5. Zero or less
    // cuts nothing.
    if (to > 0 && editor.Length() > to) SetText(EncodeUtf8(editor.Characters().substr(0, to)));
}

void InputField::SelectRange(int from, int to) {
    Edit([&] { editor.Select(from, to); });
}

void InputField::OnEnable() {
    Control::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Or it would come back selected, where no press could select it.
    StopEditing();
    // Does nothing if the deselection has already ended the editing.
    EndEditing();
}

void InputField::LateTick(const Frame&) {
    if (editing) Usable() ? ShowMarks() : StopEditing();
}

void InputField::OnSelect(EventData& data) {
    Control::OnSelect(data);
    // Must be set before SelectRange, because Show draws the caret only while editing.
    editing = true;
    textBefore = GetText();
    SelectRange(editor.Length(), editor.Length());
}

void InputField::OnDeselect(EventData& data) {
    Control::OnDeselect(data);
    EndEditing();
}

void InputField::StopEditing() {
    // The check keeps a selection that has since gone to another object.
    if (editing && Service<EventSystem>().Selected() == &Owner()) Service<EventSystem>().Select(nullptr);
}

void InputField::EndEditing() {
    // Clearing the flag here lets onEndEdit be raised once per editing, though both OnDeselect and
    // OnDisable may arrive.
    if (!std::exchange(editing, false)) return;
    composition.clear();
    Service<Device>().SetTypingArea(std::nullopt);
    Show();
    onEndEdit.Raise(GetText());
}

std::optional<int> InputField::PositionAt(const PointerData& data) const {
    // The label also holds the composition, so its positions would not match the editor's: with 3
    // composed characters at caret 2, the label's 6 is the editor's 3.
    if (!editing || !label || !composition.empty() || !Takes(data)) return std::nullopt;
    const std::optional<Vector2> point = label->GetRectTransform().ScreenToLocal(data.position, data.pressCamera);
    return point ? std::optional(label->Layout().CaretAt(*point)) : std::nullopt;
}

void InputField::OnPointerDown(PointerData& data) {
    Control::OnPointerDown(data);
    if (const std::optional<int> position = PositionAt(data))
        Edit([&] { data.clickCount > 1 ? editor.SelectWordAt(*position) : editor.MoveTo(*position, false); });
}

void InputField::OnDrag(PointerData& data) {
    // After a double click the selected word stays as it is.
    if (const std::optional<int> position = PositionAt(data); position && data.clickCount == 1)
        Edit([&] { editor.MoveTo(*position, true); });
}

bool InputField::OnKey(const KeyData& data) {
    if (!editing) return false;
    const DeviceEvent& event = data.event;
    if (event.kind == DeviceEvent::Kind::KeyDown) {
        // While an input method composes, the keys are its own.
        if (composition.empty()) TakeKey(data);
        return true;
    }
    Edit([&] {
        const bool committed = event.kind == DeviceEvent::Kind::Text;
        composition = committed ? U"" : DecodeUtf8(event.text);
        // An insertion of nothing still removes the selection, so composing replaces it at once.
        // An empty event leaves it alone.
        if (!event.text.empty()) editor.Insert(committed ? DecodeUtf8(event.text) : U"");
    });
    return true;
}

void InputField::TakeKey(const KeyData& data) {
    const Key key = data.event.key;
    if (const std::optional<int> target = TargetOf(data)) {
        Edit([&] { editor.MoveTo(*target, data.shift); });
    } else if (key == Key::Backspace || key == Key::Delete) {
        Edit([&] { editor.Erase(key == Key::Delete ? 1 : -1, data.control); });
    } else if (key == Key::Enter && editor.kind == InputKind::Lines) {
        Edit([&] { editor.Insert(U"\n"); });
    } else if (key == Key::Enter) {
        StopEditing();
        // Listeners of onEndEdit run before this and may have destroyed the field.
        if (Alive()) onSubmit.Raise(GetText());
    } else if (key == Key::Escape) {
        // Restored before the editing ends, so that onEndEdit gives the old text.
        SetText(textBefore);
        StopEditing();
    } else if (data.control) {
        Edit([&] { TakeShortcut(key); });
    }
}

void InputField::TakeShortcut(Key key) {
    Device& device = Service<Device>();
    if (key == Key::A) editor.Select(0, editor.Length());
    if (key == Key::V) editor.Insert(DecodeUtf8(device.Clipboard()));
    // A password is neither copied nor cut.
    if ((key == Key::C || key == Key::X) && editor.HasSelection() && editor.kind != InputKind::Password) {
        device.SetClipboard(EncodeUtf8(editor.Selection()));
        if (key == Key::X) editor.Insert({});
    }
}

/// Where a key takes the caret; nothing for other keys.
std::optional<int> InputField::TargetOf(const KeyData& data) const {
    const Key key = data.event.key;
    if (key == Key::Left || key == Key::Right) {
        const bool left = key == Key::Left;
        // With 2 to 5 selected, left goes to 2 and right to 5, not one further.
        if (editor.HasSelection() && !data.shift) return left ? editor.SelectionStart() : editor.SelectionEnd();
        return editor.Neighbour(editor.Caret(), left ? -1 : 1, data.control);
    }
    if (key != Key::Up && key != Key::Down && key != Key::Home && key != Key::End) return std::nullopt;
    const bool back = key == Key::Up || key == Key::Home;
    if (editor.kind != InputKind::Lines || data.control || !label) return back ? 0 : editor.Length();
    const Rect caret = label->Layout().CaretBox(editor.Caret());
    // Up and down aim one caret height away from the caret's middle, home and end far out to the
    // side on the same line.
    const Vector2 step = key == Key::Up || key == Key::Down ? Vector2(0, caret.height) : Vector2(-1e6f, 0);
    return label->Layout().CaretAt(caret.Center() + (back ? step : -step));
}

}  // namespace tamrel
