/*
 * Publishes the controls to a type registry under the names by which scripts and settings reach
 * them. RegisterControlWidgetTypes runs three steps: additions to the toolkit's own types, the
 * toggles, and the tutorial guide. The published names are plain strings, so renaming a C++ member
 * leaves them as they are, while changing a string breaks whoever uses that name.
 */
#include "widgets/controls/types.h"

#include "engine/object/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/script/lua_value.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"
#include "widgets/controls/guide.h"
#include "widgets/controls/image_loading.h"
#include "widgets/controls/tamrel_toggle.h"
#include "widgets/controls/toolkit_variants.h"

namespace tamrel {
namespace {

// Marks the settings that scripts may read and write.
constexpr Scripts kOpen = Scripts::ReadWrite;

// A script may leave arguments out. A missing path or name becomes empty, which blanks the image,
// and a missing size choice means that the rectangle keeps its size.
void SetSprite(Image& image, const std::optional<std::string>& path, const std::optional<std::string>& name,
               Callback<void(Sprite*)> callBack, std::optional<bool> nativeSize) {
    ImageLoading::Of(image).SetSprite(path.value_or(""), name.value_or(""), std::move(callBack),
                                      nativeSize.value_or(false));
}

void SetNetSprite(Image& image, std::string url, std::optional<bool> nativeSize) {
    ImageLoading::Of(image).SetNetSprite(std::move(url), nativeSize.value_or(false));
}

// Passes a click on to another object with the same pointer data, so the receiver sees the
// original button and position.
void PenetrateClick(SceneObject* selected, PointerData& point) {
    Deliver(selected, EventType::PointerClick, point);
}

void ExtendToolkit(Registry& types) {
    // The sprite methods go through ImageLoading::Of, so the first call on an image, even
    // SetTransparent, attaches the helper. SetNormal takes off the material altogether; one that
    // SetGray had replaced does not come back. DisableButton and EnableButton only switch whether
    // the image takes pointer hits.
    types.Extend<Image>()
        .StaticProperty("grayMaterila", &grayMaterila)
        .Method("SetSprite", &SetSprite, "abPath", "spritename", "callBack", "nativeSize")
        .Method("SetNetSprite", &SetNetSprite, "url", "isNativeSize")
        .Method("SetTransparent", [](Image& image) { ImageLoading::Of(image).SetTransparent(); })
        .Method("SetGray", &SetGray)
        .Method("SetNormal", [](Image& image) { image.SetMaterial(nullptr); })
        .Method("DisableButton", [](Image& image) { image.raycastTarget = false; })
        .Method("EnableButton", [](Image& image) { image.raycastTarget = true; });
    // Each call gives a new, default-constructed table that has no link to the text.
    types.Extend<Text>().Method("GetLuaTable", [](const Text&) { return LuaTable(); });
    // GetPointEventData returns nothing itself; the pointer found for the id comes back through
    // its `data` parameter.
    types.ExtendStatic("EventSystem")
        .Function("PenetrateClick", &PenetrateClick, "selected", "point")
        .Function(
            "GetPointEventData",
            [](int id, std::shared_ptr<PointerData>& data) { data = Service<EventSystem>().FindPointer(id); }, "id",
            "data");

    // Writing IsOn goes through Set, so the toggle's own logic runs instead of a bare change of
    // the flag.
    types.Component<ToggleEx, ToggleBase>("ToggleEx")
        .Setting("graphic", &ToggleEx::graphic, kOpen)
        .Property("IsOn", &ToggleEx::IsOn, [](ToggleEx& toggle, bool on) { toggle.Set(on, false); });
    // Has a getter but no setter, so the list can be read here and not replaced.
    types.Component<ToggleGroupEx, ToggleGroup>("ToggleGroupEx").Property("m_Toggles", [](const ToggleGroupEx& group) {
        return group.Toggles();
    });
    types.Component<ButtonEventData, Button>("ButtonEventData").HiddenFromScripts();
}

void RegisterToggles(Registry& types) {
    auto toggle = types.Component<TamrelToggle, UIComponent>("TamrelToggle");
    // Two ways to one state. The setting m_IsOn fills the field directly, which suits the time
    // before Awake shows it. The property isOn writes through SetOn, so a script's change also
    // switches off the rest of the group, calls back and updates the look.
    toggle.Setting("m_IsOn", &TamrelToggle::isOn)
        .Setting("id", &TamrelToggle::id, kOpen)
        .Setting("NormalColor", &TamrelToggle::NormalColor, kOpen)
        .Setting("HighlightedColor", &TamrelToggle::HighlightedColor, kOpen)
        .Property("isOn", &TamrelToggle::isOn, &TamrelToggle::SetOn)
        .Property("position", &TamrelToggle::position)
        .Property("onValueChanged", &TamrelToggle::onValueChanged)
        .Method("SetInitValue", &TamrelToggle::SetInitValue, "value")
        .Method("OnPointerClick", &TamrelToggle::OnPointerClick, "eventData");
    // Publishes one field under two names, so a write to either is seen through both. The
    // parameter is `auto` because the member pointers differ in type. Such a write runs no toggle
    // code: a new onState object, for example, is first shown or hidden at the next change of
    // state.
    const auto addUnderBoth = [&](const char* setting, const char* property, auto field) {
        toggle.Setting(setting, field, kOpen).Property(property, field);
    };
    addUnderBoth("m_Interactable", "interactable", &TamrelToggle::interactable);
    addUnderBoth("m_CheakMark", "cheakMark", &TamrelToggle::cheakMark);
    addUnderBoth("m_OnState", "onState", &TamrelToggle::onState);
    addUnderBoth("m_OffState", "offState", &TamrelToggle::offState);
    addUnderBoth("m_Group", "group", &TamrelToggle::group);
    addUnderBoth("m_Lable", "lable", &TamrelToggle::lable);

    // Registering a toggle twice keeps one entry. SetTogIsOn counts from 0 in joining order: with
    // three toggles, 0 to 2 are valid and 3 throws.
    types.Component<TamrelToggleGroup>("TamrelToggleGroup")
        .Setting("allowSwitchOff", &TamrelToggleGroup::allowSwitchOff, kOpen)
        .Method("RegisterToggle", &TamrelToggleGroup::RegisterToggle, "toggle")
        .Method("NotifyToggleOn", &TamrelToggleGroup::NotifyToggleOn, "toggle")
        .Method("AnyTogglesOn", &TamrelToggleGroup::AnyTogglesOn)
        .Method("SetTogIsOn", &TamrelToggleGroup::SetTogIsOn, "index", "isOn");
    // New colours show when OnToggleClick next runs, by the toggle's change or by a script's call.
    types.Component<ToggleState>("ToggleState")
        .Setting("name", &ToggleState::name, kOpen)
        .Setting("normalcolor", &ToggleState::normalcolor, kOpen)
        .Setting("selectcolor", &ToggleState::selectcolor, kOpen)
        .Method("OnToggleClick", &ToggleState::OnToggleClick, "value");
}

void RegisterGuide(Registry& types) {
    // The fields are published directly, so setting `target` measures and starts nothing; the
    // methods do that. `speed` drives both the shrinking and the fading, while `outAlphaSpeed` and
    // `totalCount` are not read by the mask itself.
    types.Component<GuideMask>("GuideMask")
        .Setting("target", &GuideMask::target, kOpen)
        .Setting("speed", &GuideMask::speed, kOpen)
        .Setting("outAlphaSpeed", &GuideMask::outAlphaSpeed, kOpen)
        .Setting("totalCount", &GuideMask::totalCount, kOpen)
        .Setting("origin", &GuideMask::origin, kOpen)
        .Property("curCount", &GuideMask::curCount)
        .Property("material", &GuideMask::material)
        .Property("diameter", &GuideMask::diameter)
        .Property("corners", &GuideMask::corners)
        .Property("playing", &GuideMask::playing)
        .Property("exiting", &GuideMask::exiting)
        .Method("Init", &GuideMask::Init, "callback")
        .Method("AnimCircle", &GuideMask::AnimCircle)
        .Method("PlayEffect", &GuideMask::PlayEffect)
        .Method("Clean", &GuideMask::Clean);
    // Writing step_id changes only the number, whereas SetStepID also tells the scripts' manager.
    // Awake already calls SetTable, so a further call announces the node again.
    types.Component<GuideNode>("GuideNode")
        .Setting("step_id", &GuideNode::step_id, kOpen)
        .Setting("pos", &GuideNode::pos, kOpen)
        .Setting("luaFileName", &GuideNode::luaFileName, kOpen)
        .Method("SetTable", &GuideNode::SetTable)
        .Method("SetStepID", &GuideNode::SetStepID, "id");
}

}  // namespace

// The only function here that other code can call; the rest is local. A new control needs its
// registration in one of these three steps, or in a fourth added here.
void RegisterControlWidgetTypes(Registry& types) {
    ExtendToolkit(types);
    RegisterToggles(types);
    RegisterGuide(types);
}

}  // namespace tamrel
