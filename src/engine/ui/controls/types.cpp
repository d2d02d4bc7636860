/*
 * Gives the registry the names under which the controls, their enums and their members are
 * reached. Configured values go in as Setting; Property takes events, state at run time and second
 * routes to a setting, such as a fraction beside a value. Members with rules to keep are bound
 * through getter and setter, so a write by name takes the same path as one from C++. The others
 * are bound directly or paired with a method that refreshes the look.
 */
#include "engine/ui/types.h"

#include "engine/render/sprite.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_marks.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/settings.h"

namespace tamrel {
namespace {

// Events get kReadOnly: a script can reach the event object but not put another in its place.
constexpr Scripts kOpen = Scripts::ReadWrite;
constexpr Scripts kReadOnly = Scripts::ReadOnly;

// Binds the five states once for whatever type a state holds. Every use needs a name of its own,
// since each PerState instantiation is a separate type.
template <class Value>
void RegisterPerState(Registry& types, const char* name) {
    using Record = PerState<Value>;
    types.Record<Record>(name)
        .Setting("normal", &Record::normal, kOpen)
        .Setting("hovered", &Record::hovered, kOpen)
        .Setting("pressed", &Record::pressed, kOpen)
        .Setting("selected", &Record::selected, kOpen)
        .Setting("disabled", &Record::disabled, kOpen);
}

void RegisterControl(Registry& types) {
    using enum ControlState;
    types.Enum<ControlState>("ControlState", {{"Normal", Normal},
                                              {"Hovered", Hovered},
                                              {"Pressed", Pressed},
                                              {"Selected", Selected},
                                              {"Disabled", Disabled}});
    // Written out in full because a using enum for Transition would also bring in its Sprite,
    // which would hide the class of that name needed for StateSprites below.
    types.Enum<Transition>("Transition",
                           {{"None", Transition::None}, {"Tint", Transition::Tint}, {"Sprite", Transition::Sprite}});
    RegisterPerState<Color>(types, "StateTints");
    RegisterPerState<Ref<Sprite>>(types, "StateSprites");

    auto control = types.Class<Control, UIComponent>("Control");
    control.Setting("transition", &Control::transition, kOpen)
        .Setting("stateGraphic", &Control::stateGraphic, kOpen)
        .Setting("tints", &Control::tints, kOpen)
        .Setting("sprites", &Control::sprites, kOpen)
        .Setting("fadeSeconds", &Control::fadeSeconds, kOpen)
        .Property("state", &Control::State)
        .Method("ShowState", &Control::ShowState)
        .Method("Select", &Control::Select);
    // Paired with ShowState, as the look depends on it. The settings above are not, so a script
    // that changes one of them can call ShowState itself.
    AddWatchedSetting(control, "interactable", &Control::interactable, &Control::ShowState);

    types.Component<Button, Control>("Button").Property("onClick", &Button::onClick, kReadOnly);
}

void RegisterToggles(Registry& types) {
    types.Enum<ToggleTransition>("ToggleTransition",
                                 {{"None", ToggleTransition::None}, {"Fade", ToggleTransition::Fade}});
    // ToggleBase leaves FadeMarks to its subclasses and can't be created by itself, so it goes in
    // as a Class and Toggle as a Component. Writing isOn goes through SetOn, which keeps the
    // group's rule and raises the event. The two forms of Set differ in their number of arguments;
    // only the longer one lets the script leave the event out.
    types.Class<ToggleBase, Control>("ToggleBase")
        .Setting("isOn", &ToggleBase::IsOn, &ToggleBase::SetOn, kOpen)
        .Setting("group", &ToggleBase::Group, &ToggleBase::SetGroup, kOpen)
        .Setting("toggleTransition", &ToggleBase::toggleTransition, kOpen)
        .Property("onValueChanged", &ToggleBase::onValueChanged, kReadOnly)
        .Method("Set", &ToggleBase::SetOn, "on")
        .Method("Set", &ToggleBase::Set, "on", "sendCallback")
        .Method("OnPointerClick", &ToggleBase::OnPointerClick, "eventData")
        .Method("OnSubmit", &ToggleBase::OnSubmit, "eventData");
    // Nc_isOn reads the same state as isOn but writes it through NoCallBackSet: no event, no fade,
    // and the rest of the group stays as it is. The group can still keep its last toggle on.
    types.Component<Toggle, ToggleBase>("Toggle")
        .Setting("graphic", &Toggle::graphic, kOpen)
        .Property("Nc_isOn", &Toggle::IsOn, &Toggle::NoCallBackSet)
        .Method("NoCallBackSet", &Toggle::NoCallBackSet, "on");
    // The index for SetTogIsOn follows the order of joining, which shifts when a toggle is
    // disabled and enabled again: of three, number 0 comes back as number 2.
    types.Component<ToggleGroup>("ToggleGroup")
        .Setting("allowSwitchOff", &ToggleGroup::allowSwitchOff, kOpen)
        .Method("RegisterToggle", &ToggleGroup::RegisterToggle, "toggle")
        .Method("UnregisterToggle", &ToggleGroup::UnregisterToggle, "toggle")
        .Method("NotifyToggleOn", &ToggleGroup::NotifyToggleOn, "toggle")
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("ActiveToggles", &ToggleGroup::ActiveToggles)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff)
        .Method("SetTogIsOn", &ToggleGroup::SetTogIsOn, "index", "isOn");
}

void RegisterTracks(Registry& types) {
    using enum TrackDirection;
    types.Enum<TrackDirection>("TrackDirection", {{"LeftToRight", LeftToRight},
                                                  {"RightToLeft", RightToLeft},
                                                  {"BottomToTop", BottomToTop},
                                                  {"TopToBottom", TopToBottom}});
    // Pointers to virtual methods call the override of the actual object, so what is bound here
    // serves the subclasses too. A Slider from 10 to 30 given the fraction 0.25 gets the value 10
    // + 20 * 0.25 = 15, while a ScrollBar takes the fraction itself as its value.
    auto track = types.Class<TrackControl, Control>("TrackControl");
    AddWatchedSetting(track, "direction", &TrackControl::direction, &TrackControl::ShowValue);
    AddWatchedSetting(track, "handle", &TrackControl::handle, &TrackControl::ShowValue);
    track.Setting("value", &TrackControl::Value, &TrackControl::SetValue, kOpen)
        .Property("fraction", &TrackControl::Fraction, &TrackControl::SetFraction)
        .Property("onValueChanged", &TrackControl::onValueChanged, kReadOnly)
        .Method("SetValueSilently", &TrackControl::SetValueSilently, "value");

    auto slider = types.Component<Slider, TrackControl>("Slider");
    // The range, the rounding and the fill all bear on what is drawn, so each is paired with
    // ShowValue.
    AddWatchedSetting(slider, "minValue", &Slider::minValue, &Slider::ShowValue);
    AddWatchedSetting(slider, "maxValue", &Slider::maxValue, &Slider::ShowValue);
    AddWatchedSetting(slider, "wholeNumbers", &Slider::wholeNumbers, &Slider::ShowValue);
    AddWatchedSetting(slider, "fill", &Slider::fill, &Slider::ShowValue);

    auto bar = types.Component<ScrollBar, TrackControl>("ScrollBar");
    AddWatchedSetting(bar, "size", &ScrollBar::size, &ScrollBar::ShowValue);
}

void RegisterScrollView(Registry& types) {
    using enum ScrollMovement;
    types.Enum<ScrollMovement>("ScrollMovement", {{"Free", Free}, {"Elastic", Elastic}, {"Clamped", Clamped}});
    // A ScrollView is a UIComponent and not a Control, so it has no interactable setting and no
    // state tints.
    auto view = types.Component<ScrollView, UIComponent>("ScrollView");
    view.Setting("content", &ScrollView::content, kOpen)
        .Setting("viewport", &ScrollView::viewport, kOpen)
        .Setting("horizontal", &ScrollView::horizontal, kOpen)
        .Setting("vertical", &ScrollView::vertical, kOpen)
        .Setting("horizontalBar", &ScrollView::horizontalBar, kOpen)
        .Setting("verticalBar", &ScrollView::verticalBar, kOpen)
        .Setting("hideIdleBars", &ScrollView::hideIdleBars, kOpen)
        .Setting("movement", &ScrollView::movement, kOpen)
        .Setting("springSeconds", &ScrollView::springSeconds, kOpen)
        .Setting("inertia", &ScrollView::inertia, kOpen)
        .Setting("speedKept", &ScrollView::speedKept, kOpen)
        .Setting("wheelStep", &ScrollView::wheelStep, kOpen)
        .Property("velocity", &ScrollView::velocity)
        .Property("dragging", &ScrollView::Dragging)
        .Property("normalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition)
        .Property("onValueChanged", &ScrollView::onValueChanged, kReadOnly)
        .Method("StopMovement", &ScrollView::StopMovement);
    // Offers one axis as a plain number. The inner functions copy the axis because they are called
    // after addAxis has returned, when a reference to its parameter would dangle.
    const auto addAxis = [&](const char* name, Axis axis) {
        view.Property(
            name, [axis](const ScrollView& self) { return self.NormalizedAlong(axis); },
            [axis](ScrollView& self, float to) { self.SetNormalizedAlong(axis, to); });
    };
    addAxis("horizontalNormalizedPosition", kHorizontal);
    addAxis("verticalNormalizedPosition", kVertical);
}

void RegisterDropdown(Registry& types) {
    // isOpen has a getter only; Open and Close are the way to change it.
    types.Component<Dropdown, Control>("Dropdown")
        .Setting("caption", &Dropdown::caption, kOpen)
        .Setting("listTemplate", &Dropdown::listTemplate, kOpen)
        .Setting("options", &Dropdown::options, kOpen)
        .Setting("value", &Dropdown::Value, &Dropdown::SetValue, kOpen)
        .Property("isOpen", &Dropdown::IsOpen)
        .Property("onValueChanged", &Dropdown::onValueChanged, kReadOnly)
        .Method("SetValueSilently", &Dropdown::SetValueSilently, "value")
        .Method("AddOptions", &Dropdown::AddOptions, "options")
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("Open", &Dropdown::Open)
        .Method("Close", &Dropdown::Close);
}

void RegisterInputField(Registry& types) {
    using enum InputKind;
    // TextEditor::Allows tells these apart: Lines takes line breaks, Integer takes digits and a
    // leading minus, and Decimal takes one point as well.
    types.Enum<InputKind>(
        "InputKind",
        {{"Line", Line}, {"Lines", Lines}, {"Integer", Integer}, {"Decimal", Decimal}, {"Password", Password}});
    types.Component<TextMarks, Graphic>("TextMarks").HiddenFromScripts();
    // editing and caret can only be read here; scripts act on them through StopEditing and
    // SelectRange.
    types.Component<InputField, Control>("InputField")
        .Setting("label", &InputField::label, kOpen)
        .Setting("placeholder", &InputField::placeholder, kOpen)
        .Setting("kind", &InputField::Kind, &InputField::SetKind, kOpen)
        .Setting("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit, kOpen)
        .Setting("text", &InputField::GetText, &InputField::SetText, kOpen)
        .Setting("selectionColor", &InputField::selectionColor, kOpen)
        .Property("editing", &InputField::Editing)
        .Property("caret", &InputField::Caret)
        .Property("onValueChanged", &InputField::onValueChanged, kReadOnly)
        .Property("onSubmit", &InputField::onSubmit, kReadOnly)
        .Property("onEndEdit", &InputField::onEndEdit, kReadOnly)
        .Method("SetTextSilently", &InputField::SetTextSilently, "text")
        .Method("SelectRange", &InputField::SelectRange, "from", "to")
        .Method("StopEditing", &InputField::StopEditing);
}

}  // namespace

// RegisterControl comes first because buttons, toggles, tracks, dropdowns and input fields name
// Control as their base.
void RegisterControlTypes(Registry& types) {
    RegisterControl(types);
    RegisterToggles(types);
    RegisterTracks(types);
    RegisterScrollView(types);
    RegisterDropdown(types);
    RegisterInputField(types);
}

}  // namespace tamrel
