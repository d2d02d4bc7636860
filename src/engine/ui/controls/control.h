#pragma once

#include "base/color.h"
#include "base/event.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/layout/ui_component.h"

namespace tamrel {

class Graphic;
class Sprite;

enum class ControlState { Normal, Hovered, Pressed, Selected, Disabled };
enum class Transition { None, Tint, Sprite };

/// One value for each state of a control.
template <class Value>
struct PerState {
    Value normal, hovered, pressed, selected, disabled;

    const Value& In(ControlState state) const {
        const Value* const all[] = {&normal, &hovered, &pressed, &selected, &disabled};
        return *all[static_cast<int>(state)];
    }
};

/// Something that the player works, and that shows its state on a graphic.
class Control : public UIComponent,
                public PointerEnterHandler,
                public PointerExitHandler,
                public PointerDownHandler,
                public PointerUpHandler,
                public SelectHandler,
                public DeselectHandler,
                public MoveHandler {
public:
    Transition transition = Transition::Tint;
    Ref<Graphic> stateGraphic;  ///< The graphic on the same object, unless another is set.
    PerState<Color> tints{{}, {0.94f, 0.94f, 0.94f}, {0.74f, 0.74f, 0.74f}, {}, {0.7f, 0.7f, 0.7f, 0.5f}};
    PerState<Ref<Sprite>> sprites;  ///< Where there is none, the image shows its own.
    float fadeSeconds = 0.1f;
    bool interactable = true;

    /// Whether it is running, and neither it nor a canvas group above it is turned off.
    bool Usable() const;
    ControlState State() const;

    /// Gives it the keyboard.
    void Select();

    /// Call this after changing a setting.
    void ShowState() { ShowStateIn(fadeSeconds); }

    void OnPointerEnter(PointerData& data) override;
    void OnPointerExit(PointerData& data) override;
    void OnPointerDown(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;
    void OnSelect(EventData& data) override;
    void OnDeselect(EventData& data) override;

    /// An arrow key goes on to the next control that way. A control that takes the key along one axis itself leaves
    /// only the other to this.
    void OnMove(EventData& data) override { Navigate(data.direction); }

protected:
    /// Selects the usable control of the same canvas that lies nearest that way on the screen, if any.
    void Navigate(Vector2 direction);

    /// Whether this pointer works the control.
    bool Takes(const PointerData& data) const { return data.button == PointerButton::Left && Usable(); }

    /// Whether it goes on looking pressed when the press leaves it.
    virtual bool HoldsPress() const { return false; }

    // An override of these calls them too.
    void OnEnable() override { ShowStateIn(0); }
    void OnDisable() override;

private:
    bool AcceptsSelection() const override { return Usable(); }
    void OnParentChanged() override { ShowStateIn(0); }
    void OnGroupChanged() override { ShowState(); }
    void ShowStateIn(float seconds);
    void Note(bool& flag, bool value);

    bool hovered = false, pressed = false, selected = false;
};

class Button : public Control, public PointerClickHandler, public SubmitHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerData& data) override;
    void OnSubmit(EventData& data) override;
};

}  // namespace tamrel
