#pragma once

#include "base/color.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/layout/ui_component.h"

namespace tamrel {

class Image;
class TamrelToggleGroup;
class Text;

/// A toggle that swaps two objects and colours a label. In a group, a click only ever turns it on.
class TamrelToggle final : public UIComponent, public PointerClickHandler, public PointerDownHandler {
public:
    bool interactable = true;
    int id = 0;
    Ref<SceneObject> onState, offState;
    Ref<Text> lable;
    Color NormalColor, HighlightedColor;
    Ref<Image> cheakMark;          ///< For the scripts.
    Ref<TamrelToggleGroup> group;  ///< Joined on waking.

    /// Asked with the id before a click turns it off; false forbids that.
    Callback<bool(int)> position;

    /// Called with the new state while `isOn` still has the old one.
    Callback<void(bool)> onValueChanged;

    bool isOn = false;  ///< Write it only before the toggle wakes.

    void SetOn(bool value) { Set(value, true); }
    void SetInitValue(bool value) { Set(value, false); }

    void OnPointerClick(PointerData& data) override;

private:
    void Awake() override;

    /// Keeps the press from what lies around the toggle.
    void OnPointerDown(PointerData&) override {}

    void Set(bool value, bool sendCallback);
    void ChangeView();
};

class TamrelToggleGroup final : public Component {
public:
    bool allowSwitchOff = true;  ///< For the scripts.

    void RegisterToggle(TamrelToggle& toggle);

    /// Turns the others off.
    void NotifyToggleOn(const TamrelToggle* toggle);
    bool AnyTogglesOn() const { return true; }

    /// By the order in which they joined.
    void SetTogIsOn(int index, bool isOn);

private:
    std::vector<Ref<TamrelToggle>> m_Toggles;
};

/// Colours a label by the state of the toolkit's toggle on its object.
class ToggleState final : public Component {
public:
    Ref<Text> name;
    Color normalcolor{0, 0, 0, 0}, selectcolor{0, 0, 0, 0};

    void OnToggleClick(bool value);

private:
    void Start() override;
};

}  // namespace tamrel
