/*
 * Makes the text types known to a registry: the enums of style values, the font class and the text
 * mesh component. RegisterTextTypes is the way in; it names the enums, then the font with its
 * loader, and leaves the component to RegisterTextMesh. There the fields of a mesh's style become
 * settings of their own, though a write to one goes through the whole style.
 */
#include "engine/text/types.h"

#include "engine/object/type_builder.h"
#include "engine/scene/asset_source.h"
#include "engine/text/text_mesh.h"

namespace tamrel {
namespace {

// No face index is passed on, so a collection gives its face 0. Bytes that are not a scalable font
// make the Typeface constructor fail.
Font& LoadFont(const AssetSource& source) {
    return Create<Font>(std::make_shared<Typeface>(Bytes(source.bytes)));
}

template <class Value>
void AddStyleSetting(TypeBuilder<TextMesh>& type, const char* name, Value TextStyle::*field) {
    const auto get = [field](const TextMesh& mesh) { return mesh.Style().*field; };
    // The style is copied, changed in one field and given back whole, so that the change passes
    // through SetStyle and the other fields keep their values.
    const auto set = [field](TextMesh& mesh, Value value) {
        TextStyle style = mesh.Style();
        style.*field = value;
        mesh.SetStyle(style);
    };
    type.Setting(name, get, set, Scripts::ReadWrite);
}

void RegisterTextMesh(Registry& types) {
    auto type = types.Component<TextMesh, MeshRenderer>("TextMesh");
    type.Setting("text", &TextMesh::Text, &TextMesh::SetText, Scripts::ReadWrite)
        .Setting("font", &TextMesh::ChosenFont, &TextMesh::SetFont, Scripts::ReadWrite)
        .Setting("color", &TextMesh::GetColor, &TextMesh::SetColor, Scripts::ReadWrite)
        .Setting("characterSize", &TextMesh::CharacterSize, &TextMesh::SetCharacterSize, Scripts::ReadWrite);
    AddStyleSetting(type, "fontSize", &TextStyle::fontSize);
    AddStyleSetting(type, "fontStyle", &TextStyle::fontStyle);
    AddStyleSetting(type, "alignment", &TextStyle::alignment);
    AddStyleSetting(type, "verticalAlignment", &TextStyle::verticalAlignment);
    AddStyleSetting(type, "lineSpacing", &TextStyle::lineSpacing);
    AddStyleSetting(type, "richText", &TextStyle::richText);
}

}  // namespace

void RegisterTextTypes(Registry& types) {
    types.Enum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                        {"Bold", FontStyle::Bold},
                                        {"Italic", FontStyle::Italic},
                                        {"BoldAndItalic", FontStyle::BoldAndItalic}});
    types.Enum<TextAlignment>(
        "TextAlignment",
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
    types.Enum<VerticalAlignment>("VerticalAlignment", {{"Top", VerticalAlignment::Top},
                                                        {"Middle", VerticalAlignment::Middle},
                                                        {"Bottom", VerticalAlignment::Bottom}});

    types.Class<Font>("Font").LoadsFrom<&LoadFont>({"ttf", "otf", "ttc"}).StaticProperty("default", &Font::Default);
    RegisterTextMesh(types);
}

}  // namespace tamrel
