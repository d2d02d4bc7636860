/*
 * Describes the graphic components, their enums and the mesh records to the type registry, under
 * the names that scripts use. Each entry ties a name to a member, or to a getter and setter, so a
 * write through a setter gets the same clamping and dirty marks as a call from C++. Small lambdas
 * stand in where a getter's result needs another form, such as a pointer for a reference.
 * RegisterGraphicTypes is the one entry point and runs the groups from base to derived.
 */
#include "engine/ui/types.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/masks.h"
#include "engine/ui/graphics/rich_label.h"
#include "engine/ui/settings.h"

namespace tamrel {
namespace {

// Shared by the settings here so that they all give scripts the same access.
constexpr Scripts kOpen = Scripts::ReadWrite;

/// Scripts get a copy: a modifier that they call hands the mesh back as a further result.
void RegisterMeshBuilder(Registry& types) {
    // The names differ from the fields: uv0 is uv, and uv1 is uv2, where Text packs the outline
    // colour of its glyphs. The colour is converted both ways, so a value read back has passed
    // through Color32 and may be rounded.
    types.Record<Vertex>("UIVertex")
        .Setting("position", &Vertex::position, kOpen)
        .Setting(
            "color", [](const Vertex& vertex) { return ToColor(vertex.color); },
            [](Vertex& vertex, Color color) { vertex.color = ToColor32(color); }, kOpen)
        .Setting("uv0", &Vertex::uv, kOpen)
        .Setting("uv1", &Vertex::uv2, kOpen)
        .Setting("normal", &Vertex::normal, kOpen);
    // Both lists are open by themselves, and nothing here checks them against each other. Whoever
    // shortens the vertices must adapt the indices too, or MeshBuilder::ReadStream throws.
    types.Record<MeshBuilder>("MeshBuilder")
        .Setting("vertices", &MeshBuilder::vertices, kOpen)
        .Setting("indices", &MeshBuilder::indices, kOpen);
}

void RegisterGraphic(Registry& types) {
    // The material getter returns a reference, so a lambda hands out its address. The call is
    // virtual: for an outlined text it yields the outline material, not the one that was set.
    types.Class<Graphic, UIComponent>("Graphic")
        .Setting("color", &Graphic::GetColor, &Graphic::SetColor, kOpen)
        .Setting(
            "material", [](const Graphic& graphic) { return &graphic.GetMaterial(); }, &Graphic::SetMaterial, kOpen)
        .Setting("raycastTarget", &Graphic::raycastTarget, kOpen)
        .Setting("maskable", &Graphic::Maskable, &Graphic::SetMaskable, kOpen)
        .Property("tint", &Graphic::Tint, &Graphic::SetTint)
        .Property("mainTexture", &Graphic::MainTexture)
        .Property("canvas", &Graphic::GetCanvas)
        .Method("SetNativeSize", &Graphic::SetNativeSize)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("ColorTo", &Graphic::ColorTo, "color", "seconds")
        .Method("FadeTo", &Graphic::FadeTo, "alpha", "seconds");

    types.Class<MeshModifier, UIComponent>("MeshModifier").Property("graphic", &MeshModifier::GetGraphic);
    RegisterMeshBuilder(types);
    types.Component<RectMask, UIComponent>("RectMask");
    types.Component<StencilMask, UIComponent>("StencilMask")
        .Setting("showGraphic", &StencilMask::ShowsGraphic, &StencilMask::SetShowsGraphic, kOpen);
}

void RegisterImages(Registry& types) {
    using enum ImageType;
    using enum FillMethod;
    // The strings are what scripts see, so renaming an enumerator in C++ need not change them.
    types.Enum<ImageType>("ImageType", {{"Simple", Simple}, {"Sliced", Sliced}, {"Tiled", Tiled}, {"Filled", Filled}});
    types.Enum<FillMethod>("FillMethod", {{"Horizontal", Horizontal},
                                          {"Vertical", Vertical},
                                          {"Radial90", Radial90},
                                          {"Radial180", Radial180},
                                          {"Radial360", Radial360}});

    // Kept in a variable because the parts of the fill are added to the same entry further down.
    auto image = types.Component<Image, Graphic>("Image");
    image.Setting("sprite", &Image::GetSprite, &Image::SetSprite, kOpen)
        .Setting("type", &Image::GetImageType, &Image::SetImageType, kOpen)
        .Setting("preserveAspect", &Image::PreservesAspect, &Image::SetPreservesAspect, kOpen)
        .Setting("fillCenter", &Image::FillsCenter, &Image::SetFillsCenter, kOpen)
        .Property("overrideSprite", &Image::OverrideSprite, &Image::SetOverrideSprite)
        .Method("FillTo", &Image::FillTo, "amount", "seconds");
    // Fill is read and set as a whole, so each part is registered with the getter and setter of
    // the whole struct. The parameter is auto because the four members have different types.
    const auto addFill = [&](const char* name, auto field) {
        AddPartSetting(image, name, field, &Image::GetFill, &Image::SetFill);
    };
    addFill("fillMethod", &Fill::method);
    addFill("fillOrigin", &Fill::origin);
    addFill("fillClockwise", &Fill::clockwise);
    // Goes with SetFill like the other parts, which clamps the amount to 0 to 1 and rebuilds the
    // mesh only on a change.
    addFill("fillAmount", &Fill::amount);

    types.Component<RawImage, Graphic>("RawImage")
        .Setting("texture", &RawImage::GetTexture, &RawImage::SetTexture, kOpen)
        .Setting("uvRect", &RawImage::UvRect, &RawImage::SetUvRect, kOpen);
}

// Lets a script pass no text at all: a missing value becomes the empty string, and on a text that
// is already empty SetText returns without marking anything.
void SetTextOrNone(Text& text, std::optional<std::string> to) {
    text.SetText(std::move(to).value_or(""));
}

void RegisterTexts(Registry& types) {
    auto text = types.Component<Text, Graphic>("Text");
    // The font getter falls back to the default font and so does not give null for an unset one.
    // Writing back what was read stores the default font as the text's own choice. Reading a
    // preferred size goes through Layout() and can lay the text out.
    text.Setting("text", &Text::GetText, &Text::SetText, kOpen)
        .Setting(
            "font", [](const Text& self) { return &self.GetFont(); }, &Text::SetFont, kOpen)
        .Property("preferredWidth", &Text::PreferredWidth)
        .Property("preferredHeight", &Text::PreferredHeight)
        .Method("SetText", &SetTextOrNone, "text");
    // Works as for the fill: the style is exchanged whole, so a change to one part passes the
    // comparison in SetStyle and lays the text out again only if it differs.
    const auto addStyle = [&](const char* name, auto field) {
        AddPartSetting(text, name, field, &Text::Style, &Text::SetStyle);
    };
    addStyle("fontSize", &TextStyle::fontSize);
    addStyle("fontStyle", &TextStyle::fontStyle);
    addStyle("alignment", &TextStyle::alignment);
    addStyle("verticalAlignment", &TextStyle::verticalAlignment);
    addStyle("lineSpacing", &TextStyle::lineSpacing);
    addStyle("richText", &TextStyle::richText);
    addStyle("wrap", &TextStyle::wrap);
    addStyle("truncate", &TextStyle::truncate);

    // The lambda returns the sprite list by value, so changes to the result reach the label only
    // when the list is set again. CharacterAt, LinkAt and SpriteOf answer -1 when nothing is
    // found, whereas LinkId and LinkText throw for an index outside 0 to linkCount - 1.
    types.Component<RichLabel, Text>("RichLabel")
        .Setting(
            "sprites", [](const RichLabel& label) { return label.Sprites(); }, &RichLabel::SetSprites, kOpen)
        .Property("linkCount", &RichLabel::LinkCount)
        .Method("CharacterAt", &RichLabel::CharacterAt, "screenPoint", "camera")
        .Method("LinkAt", &RichLabel::LinkAt, "screenPoint", "camera")
        .Method("SpriteOf", &RichLabel::SpriteOf, "character")
        .Method("LinkId", &RichLabel::LinkId, "link")
        .Method("LinkText", &RichLabel::LinkText, "link");
}

}  // namespace

void RegisterGraphicTypes(Registry& types) {
    // Graphic goes first because the image and text types name it as their base.
    RegisterGraphic(types);
    RegisterImages(types);
    RegisterTexts(types);
}

}  // namespace tamrel
