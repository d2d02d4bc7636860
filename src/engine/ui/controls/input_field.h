#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/controls/text_editor.h"

namespace tamrel {

class Text;
class TextMarks;

/// Takes typed text while it is selected. A text too long for its label scrolls, under a mask on the label's parent.
class InputField final : public Control, public DragHandler, public PotentialDragHandler, public KeyHandler {
public:
    Ref<Text> label;
    Ref<Graphic> placeholder;  ///< Shown while there is no text.
    Color selectionColor{0.35f, 0.6f, 1, 0.4f};

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;   ///< The enter key, in a field of one line.
    Event<const std::string&> onEndEdit;  ///< However the editing ends.

    std::string GetText() const;

    /// Leaves out what could not have been typed.
    void SetText(std::string_view to) { Replace(to, true); }
    void SetTextSilently(std::string_view to) { Replace(to, false); }

    InputKind Kind() const { return editor.kind; }
    void SetKind(InputKind to);
    int CharacterLimit() const { return editor.characterLimit; }
    void SetCharacterLimit(int to);

    bool Editing() const { return editing; }
    void StopEditing();

    int Caret() const { return editor.Caret(); }
    void SelectRange(int from, int to);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateTick(const Frame& frame) override;
    void OnSelect(EventData& data) override;
    void OnDeselect(EventData& data) override;
    void OnPointerDown(PointerData& data) override;
    void OnPotentialDrag(PointerData& data) override { data.useDragThreshold = false; }
    void OnDrag(PointerData& data) override;
    bool OnKey(const KeyData& data) override;

    void Replace(std::string_view to, bool raiseEvent);
    void Edit(FunctionRef<void()> change);
    void EndEditing();
    void TakeKey(const KeyData& data);
    void TakeShortcut(Key key);
    std::optional<int> TargetOf(const KeyData& data) const;
    std::optional<int> PositionAt(const PointerData& data) const;

    // input_field_view.cpp
    void Show();
    std::u32string ShownCharacters() const;
    void ScrollTo(Vector2 offset);
    void RevealCaret(Rect caret);
    void ShowMarks();

    TextEditor editor;
    std::u32string composition;  ///< What an input method has yet to commit. It stands at the caret.
    std::string textBefore;      ///< What the escape key brings back.
    bool editing = false;
    double lastChange = 0;  ///< The caret's blinking starts from here.
    Vector2 scrolled;
    Ref<TextMarks> marks;
};

}  // namespace tamrel
