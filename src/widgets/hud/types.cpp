/*
 * Binds the HUD's classes to names in the registry, along with their members and what scripts may
 * do with them. `RegisterHudTypes` is the way in: it runs three groups, for links, world texts and
 * placement, and then adds two more types itself. The strings are the names that scripts use, so a
 * C++ member can be renamed freely only if its string stays.
 */
#include "widgets/hud/types.h"

#include "engine/object/type_builder.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/rich_label.h"
#include "widgets/hud/bill_board.h"
#include "widgets/hud/coord_convert.h"
#include "widgets/hud/font_tween.h"
#include "widgets/hud/hud_bridge.h"
#include "widgets/hud/hud_layout.h"
#include "widgets/hud/link_image_text.h"
#include "widgets/hud/orthogonality.h"
#include "widgets/hud/piaoxue.h"
#include "widgets/hud/player_hp_slider.h"
#include "widgets/hud/rich_text_interface.h"
#include "widgets/hud/target_follow.h"
#include "widgets/hud/vertical_layout_in_scene.h"

namespace tamrel {
namespace {

// Passed to each setting that scripts may both read and write. A setting without it gets the
// registry's default access.
constexpr Scripts kOpen = Scripts::ReadWrite;
using TextOrNil = std::optional<std::string>;

void RegisterLinks(Registry& types) {
    types.Static("RichTextInterface")
        .Function("AddLinkOrSpriteClick", &RichTextInterface::AddLinkOrSpriteClick, "text", "onLinkClick",
                  "onSpriteClick");
    // Scripts can create records and write their fields, except for the boxes, which they can only
    // read.
    types.Class<HrefInfo>("HrefInfo")
        .Constructor<>()
        .Property("startIndex", &HrefInfo::startIndex)
        .Property("endIndex", &HrefInfo::endIndex)
        .Property("name", &HrefInfo::name)
        .Property("color", &HrefInfo::color)
        .Property("value", &HrefInfo::value)
        .Property("boxes", &HrefInfo::boxes, Scripts::ReadOnly);
    // The list of links is read-only, while the list of voice images is open because scripts fill
    // it. Assigning `m_ImageLuaFunc` and calling `SetImageFunc` run the same setter. Assigning
    // `onHrefClick` puts a whole new event in place, and the listeners of the old one go with it.
    types.Component<LinkImageText, Text>("LinkImageText")
        .Property("m_HrefInfos", &LinkImageText::m_HrefInfos, Scripts::ReadOnly)
        .Property("m_VoiceImage", &LinkImageText::m_VoiceImage)
        .Property("m_ImageLuaFunc", &LinkImageText::ImageFunc, &LinkImageText::SetImageFunc)
        .Property("onHrefClick", &LinkImageText::onHrefClick,
                  [](LinkImageText& text, Event<std::string> event) { text.onHrefClick = std::move(event); })
        .Method("SetImageFunc", &LinkImageText::SetImageFunc, "luaFunc")
        .Method("PlayChatVoiceAnim", &LinkImageText::PlayChatVoiceAnim, "index", "bIsPlay")
        .Method("StopChatVoiceAnim", &LinkImageText::StopChatVoiceAnim);
}

// Lets a script pass nil to `Show`: it becomes an empty text, which clears the mesh.
void ShowTextOrNone(MyTextMesh& mesh, TextOrNil content) {
    mesh.Show(std::move(content).value_or(""));
}

void RegisterWorldTexts(Registry& types) {
    using M = MyTextMesh;
    // Writing a setting changes only the field. Those that the layout reads take effect when the
    // mesh is next built, by `Show` or by a font's rebuild. The colour is kept in bytes but handed
    // to scripts as a `Color`, so a value may read back slightly rounded; unlike `SetColor`,
    // writing it doesn't repaint.
    types.Component<M>("MyTextMesh")
        .Setting("text", &M::text, kOpen)
        .Setting(
            "color", [](M& self) { return ToColor(self.color); },
            [](M& self, Color color) { self.color = ToColor32(color); }, kOpen)
        .Setting("mat", &M::mat, kOpen)
        .Setting("isSay", &M::isSay, kOpen)
        .Setting("maxLineNum", &M::maxLineNum, kOpen)
        .Setting("lineSpaceing", &M::lineSpaceing, kOpen)
        .Setting("alignment", &M::alignment, kOpen)
        .Setting("outlineWidth", &M::outlineWidth, kOpen)
        .Setting("size", &M::size, kOpen)
        .Setting("characterSpacing", &M::characterSpacing, kOpen)
        .Setting("quality", &M::quality, kOpen)
        .Setting("font1", &M::font1, kOpen)
        .Setting("fontStyle", &M::fontStyle, kOpen)
        .Method("Show", &ShowTextOrNone, "content")
        .Method("SetColor", &M::SetColor, "rgb_text")
        .Method("DOFade", &M::DOFade, "endValue", "duration")
        .Method("GetTextMeshWidth", &M::GetTextMeshWidth)
        .Method("GetTextMeshCurLineCount", &M::GetTextMeshCurLineCount);
    // `outLine` is static, so a script that changes it changes it for all boards at once.
    types.Component<BillBoard>("BillBoard")
        .StaticProperty("outLine", &BillBoard::outLine)
        .Setting("isAdapt", &BillBoard::isAdapt, kOpen)
        .Method("AddText", &BillBoard::AddText, "name", "parent", "localPos", "localScale")
        .Method("AddSprite", &BillBoard::AddSprite, "name", "parent", "localPos", "localScale")
        .Method("GetTextMat", &BillBoard::GetTextMat);
    // The renderer and the mesh are open like the durations, so a script can supply them itself.
    types.Component<FontTween>("FontTween")
        .Setting("_meshRenderer", &FontTween::_meshRenderer, kOpen)
        .Setting("mesh", &FontTween::mesh, kOpen)
        .Setting("duration1", &FontTween::duration1, kOpen)
        .Setting("duration2", &FontTween::duration2, kOpen)
        .Setting("duration3", &FontTween::duration3, kOpen)
        .Method("Play", &FontTween::Play);
    // No constructor is bound: scripts get the shared object from `Instance`, and with it the one
    // glyph table. They have to call `LoadSprite` before `GetBloodMesh`. Each call of the latter
    // creates another mesh, which is the script's to destroy.
    types.Class<Piaoxue>("Piaoxue")
        .StaticProperty("Instance", &Piaoxue::Instance)
        .Method("LoadSprite", &Piaoxue::LoadSprite)
        .Method("GetBloodMesh", &Piaoxue::GetBloodMesh, "text", "color1", "color2");
}

void RegisterPlacement(Registry& types) {
    // Registered as a component, but kept from scripts.
    types.Component<HudLayout>("HudLayout").HiddenFromScripts();
    // Scripts make an item with `New`, which needs a direction; no plain constructor is bound.
    types.Class<HudLayoutItem>("HudLayoutItem")
        .Function("New", &HudLayoutItem::New, "dir")
        .Property("moveSpeed", &HudLayoutItem::moveSpeed)
        .Property("dir", &HudLayoutItem::dir)
        .Property("items", &HudLayoutItem::items)
        .Property("count", &HudLayoutItem::count)
        .Method("Add", &HudLayoutItem::Add, "transform")
        .Method("Remove", &HudLayoutItem::Remove, "transform")
        .Method("Dispose", &HudLayoutItem::Dispose)
        .Method("Update", &HudLayoutItem::Update)
        .Method("MoveFast", &HudLayoutItem::MoveFast);
    // These settings don't ask for open access as those of the texts do. `UpdatePos` lets a caller
    // rescale the object at once, without waiting for the late tick.
    types.Component<Orthogonality>("Orthogonality")
        .Setting("camDis", &Orthogonality::camDis)
        .Setting("ratio", &Orthogonality::ratio)
        .Method("UpdatePos", &Orthogonality::UpdatePos);
    // The settings are declared to the registry even though the type is hidden from scripts.
    types.Component<VerticalLayoutInScene>("VerticalLayoutInScene")
        .HiddenFromScripts()
        .Setting("heigh", &VerticalLayoutInScene::heigh)
        .Setting("spacing", &VerticalLayoutInScene::spacing)
        .Setting("size", &VerticalLayoutInScene::size);
    // Assigning `target` goes through `SetTarget`, which moves the element at once.
    // `SetTargetWorldPos` only stores the point, which shows with the next `Trace` or late tick,
    // and a living target overwrites it there.
    types.Component<TargetFollow, UIComponent>("TargetFollow")
        .Setting("worldCamera", &TargetFollow::worldCamera, kOpen)
        .Setting("uiCamera", &TargetFollow::uiCamera, kOpen)
        .Setting("rect", &TargetFollow::rect, kOpen)
        .Setting("height", &TargetFollow::height, kOpen)
        .Property("target", &TargetFollow::Target, &TargetFollow::SetTarget)
        .Method("SetTargetWorldPos", &TargetFollow::SetTargetWorldPos, "pos")
        .Method("Trace", &TargetFollow::Trace);
    // Plain functions without an object. The strings after each name its parameters, in the order
    // of the C++ ones.
    types.Static("CoordConvert")
        .Function("ScreenPointToWorldPointInRectangle", &CoordConvert::ScreenPointToWorldPointInRectangle, "rect",
                  "screenPoint", "cam")
        .Function("WorldPointToInRectagle", &CoordConvert::WorldPointToInRectagle, "targetPosition", "rect", "cam",
                  "uicam");
}

}  // namespace

void RegisterHudTypes(Registry& types) {
    RegisterLinks(types);
    RegisterWorldTexts(types);
    RegisterPlacement(types);
    types.Component<HudBridge, BridgingClass>("HudBridge").HiddenFromScripts();
    // `HP` and `NG` are properties with setters, so an assignment also moves the bars. Without its
    // bar a value isn't kept: if `slider_hp` is absent, assigning 0.4 to a new slider's `HP` still
    // reads back as 1.
    types.Component<PlayerHpSlider>("PlayerHpSlider")
        .Setting("allowFade", &PlayerHpSlider::allowFade, kOpen)
        .Setting("fadeDuration", &PlayerHpSlider::fadeDuration, kOpen)
        .Setting("slider_hp", &PlayerHpSlider::slider_hp, kOpen)
        .Setting("slider_fade", &PlayerHpSlider::slider_fade, kOpen)
        .Setting("slider_ng", &PlayerHpSlider::slider_ng, kOpen)
        .Property("HP", &PlayerHpSlider::HP, &PlayerHpSlider::SetHp)
        .Property("NG", &PlayerHpSlider::NG, &PlayerHpSlider::SetNg);
}

}  // namespace tamrel
