#pragma once

#include "engine/ui/controls/control.h"

namespace tamrel {

class Text;

/// Shows one of several texts, and opens a list to choose another from.
class Dropdown final : public Control, public PointerClickHandler, public SubmitHandler, public CancelHandler {
public:
    Ref<Text> caption;

    /// An inactive object, placed where the list opens. It holds one toggle with a text, which is copied for every
    /// option; that toggle's parent is made as high as the copies, and may be the content of a scroll view.
    Ref<RectTransform> listTemplate;

    std::vector<std::string> options;
    Event<int> onValueChanged;

    /// Counts from 0, and is always one of the options while there are any.
    int Value() const;
    void SetValue(int to) { Set(to, true); }
    void SetValueSilently(int to) { Set(to, false); }

    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();

    bool IsOpen() const { return popup; }
    void Open();
    void Close();

private:
    void OnDisable() override;
    void LateTick(const Frame&) override { ShowValue(); }
    void OnPointerClick(PointerData& data) override;
    void OnSubmit(EventData& data) override;
    void OnCancel(EventData&) override { Close(); }
    void OnMove(EventData& data) override;

    void Set(int to, bool raiseEvent);
    void ShowValue();
    void MakePopup(RectTransform& screen);
    void FillList(RectTransform& list);
    void Choose(int index);

    int value = 0;
    Ref<SceneObject> popup;
};

}  // namespace tamrel
