#pragma once

#include "engine/ui/controls/control.h"

namespace tamrel {

class ToggleGroup;

enum class ToggleTransition { None, Fade };

/// A control that a click turns on and off. A subclass says which graphics show that it is on.
class ToggleBase : public Control, public PointerClickHandler, public SubmitHandler {
public:
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on) { Set(on, true); }

    /// The other toggles of its group raise their events either way.
    void Set(bool on, bool raiseEvent);

    /// Changes the state and nothing else: not the look, nor the rest of the group. No event is raised.
    void NoCallBackSet(bool on);

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* to);

    void OnPointerClick(PointerData& data) override;
    void OnSubmit(EventData& data) override;

protected:
    virtual void FadeMarks(float alpha, float seconds) = 0;

private:
    void OnEnable() override;
    void Start() override { ShowValue(0); }
    void OnDisable() override;
    void ShowValue(float seconds) { FadeMarks(isOn ? 1 : 0, seconds); }

    Ref<ToggleGroup> group;
    bool isOn = false;
};

class Toggle final : public ToggleBase {
public:
    Ref<Graphic> graphic;  ///< Shown while it is on.

private:
    void FadeMarks(float alpha, float seconds) override;
};

/// Lets only one of its running toggles be on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  ///< Whether the last toggle that is on may be turned off.

    /// In the order in which they joined.
    const std::vector<Ref<ToggleBase>>& Toggles() const { return toggles; }
    std::vector<Ref<ToggleBase>> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }

    void RegisterToggle(ToggleBase& toggle);
    void UnregisterToggle(ToggleBase& toggle);

    /// Turns the others off.
    void NotifyToggleOn(ToggleBase& toggle);
    void SetAllTogglesOff();
    void SetTogIsOn(int index, bool on);

private:
    bool Has(const ToggleBase& toggle) const;
    void TurnOffAllBut(const ToggleBase* kept);

    std::vector<Ref<ToggleBase>> toggles;
};

}  // namespace tamrel
