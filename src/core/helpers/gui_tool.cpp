/*
 * Builds the flat script functions of `GuiTool` out of pointers to the widgets' own members.
 * `RegisterGuiTool` makes the static class first; then a short-lived `Forwarders` for each widget
 * type extends it. Every `Get`, `Set`, `Listen` and `Position` wraps its member in a lambda and
 * ends in `Add`, which composes the name and registers at once, so nothing is left to do when the
 * `Forwarders` goes.
 */
#include "core/helpers/gui_tool.h"

#include "engine/object/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {
namespace {

/// Adds the functions "<prefix>_<name>", which take a widget first.
template <class Widget>
class Forwarders {
public:
    Forwarders(Registry& types, std::string prefix, const char* argument)
        : tool(types.ExtendStatic("GuiTool")), prefix(std::move(prefix)), argument(argument) {}

    // `Owner` is deduced apart from `Widget`, because a pointer to an inherited member has the
    // type of the base class that declares it.
    template <class Owner, class Value>
    Forwarders& Get(std::string_view name, Value (Owner::*getter)() const) {
        // The lambda spells out its return type so that a getter returning a reference is not
        // turned into one returning a copy.
        return Add("Get", name, [getter](Widget& widget) -> Value { return (widget.*getter)(); });
    }

    template <class Owner, class Value>
    Forwarders& Set(std::string_view name, void (Owner::*setter)(Value)) {
        const auto set = [setter](Widget& widget, Value value) { (widget.*setter)(std::move(value)); };
        return Add("Set", name, set, "value");
    }

    Forwarders& GetAndSet(std::string_view name, auto getter, auto setter) {
        return Get(name, getter).Set(name, setter);
    }

    // For the prefix "Button" this makes `Button_AddListener` and `Button_RemoveAllListener`.
    // There is no function that removes a single listener.
    template <class Owner, class... Args>
    Forwarders& Listen(Event<Args...> Owner::*event) {
        const auto add = [event](Widget& widget, Callback<void(Args...)> action) { (widget.*event).Add(action); };
        const auto clear = [event](Widget& widget) { (widget.*event).Clear(); };
        return Add("Add", "Listener", add, "action").Add("RemoveAll", "Listener", clear);
    }

    // Needs a widget with `Value`, `SetValue` and `onValueChanged`; `Toggle` names its value
    // differently and is registered by hand.
    void ValueAndListeners() { GetAndSet("Value", &Widget::Value, &Widget::SetValue).Listen(&Widget::onValueChanged); }

    // The axis is bound at registration, so scripts get one pair of functions per axis and never
    // pass it.
    Forwarders& Position(std::string_view name, Axis axis) {
        const auto set = [axis](Widget& widget, float value) { widget.SetNormalizedAlong(axis, value); };
        Add("Get", name, [axis](Widget& widget) { return widget.NormalizedAlong(axis); });
        return Add("Set", name, set, "value");
    }

private:
    // Joins prefix, verb and name: "Image", "Get" and "Sprite" give `Image_GetSprite`. The
    // widget's argument name goes before the others, as the widget is the first parameter.
    Forwarders& Add(std::string_view verb, std::string_view name, auto function, auto... moreArguments) {
        tool.Function(fmt::format("{}_{}{}", prefix, verb, name).c_str(), function, argument, moreArguments...);
        return *this;
    }

    TypeBuilder<void> tool;
    std::string prefix;
    // Only the pointer is kept, so pass a literal or other text that outlives the object.
    const char* argument;
};

// Takes a pointer, unlike the forwarders, and does nothing when the image is null.
void SetImageType(Image* image, ImageType type) {
    if (image) image->SetImageType(type);
}

}  // namespace

void RegisterGuiTool(Registry& types) {
    types.Static("GuiTool").Function("SetImageType", &SetImageType, "image", "type");

    // These strings become part of the names that scripts call, here `Image_GetMateria`, so
    // changing one breaks its callers.
    Forwarders<Image>(types, "Image", "image")
        .GetAndSet("Sprite", &Image::GetSprite, &Image::SetSprite)
        .GetAndSet("Materia", &Image::GetMaterial, &Image::SetMaterial)
        .GetAndSet("Enabled", &Image::Enabled, &Image::SetEnabled)
        .GetAndSet("FillAmount", &Image::FillAmount, &Image::SetFillAmount);
    // `RectSize` can only be read here, and both anchored positions can only be written.
    Forwarders<RectTransform>(types, "RectTransform", "rect")
        .GetAndSet("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Get("RectSize", &RectTransform::Size)
        .Set("AnchoredPosition", &RectTransform::SetAnchoredPosition)
        .Set("AnchoredPosition3D", &RectTransform::SetAnchoredPosition3D);
    Forwarders<Text>(types, "Text", "text").GetAndSet("Text", &Text::GetText, &Text::SetText);

    Forwarders<Button>(types, "Button", "button").Listen(&Button::onClick);
    Forwarders<Toggle>(types, "Toggle", "toggle")
        .GetAndSet("IsOn", &Toggle::IsOn, &Toggle::SetOn)
        .Listen(&Toggle::onValueChanged);
    Forwarders<Slider>(types, "Slider", "slider").ValueAndListeners();
    Forwarders<ScrollBar>(types, "Scrollbar", "scrollbar").ValueAndListeners();
    Forwarders<Dropdown>(types, "Dropdown", "dropdown").ValueAndListeners();
    Forwarders<InputField>(types, "InputField", "input").GetAndSet("Text", &InputField::GetText, &InputField::SetText);
    Forwarders<ScrollView>(types, "ScrollRect", "scrollRect")
        .Position("HorizontalNormalizedPosition", kHorizontal)
        .Position("VerticalNormalizedPosition", kVertical);
}

}  // namespace tamrel
