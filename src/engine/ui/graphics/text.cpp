/*
 * Lays out a string with a font and turns the glyphs into quads. Setters only mark the text dirty;
 * Layout() compares its inputs with those of the last run and does no more work than the
 * difference needs. PopulateMesh picks the outliner first, and the texture and material then
 * follow from that choice. Enabled texts are also listed in a shared service, which has them
 * rebuilt when their font's atlas changes.
 */
#include "engine/ui/graphics/text.h"

#include <unordered_set>

#include "engine/scene/engine.h"
#include "engine/ui/canvas/canvas.h"

namespace tamrel {

/// Has texts built again when the atlas of their font has moved its glyphs.
class RunningTexts {
public:
    RunningTexts() {
        Font::Rebuilt().Add([this](const Font& rebuilt) {
            // Compares the font of the last layout, since the glyphs on show came from that one.
            for (Text* text : all)
                if (text->laidFont == &rebuilt) text->Graphic::SetVerticesDirty();
        });
    }

    // Plain pointers that own nothing: OnEnable adds a text and OnDisable must take it out again.
    std::unordered_set<Text*> all;
};

void Text::SetText(std::string to) {
    if (to == text) return;
    text = std::move(to);
    SetAllDirty();
}

void Text::SetFont(Font* to) {
    if (std::exchange(font, to) != to) SetAllDirty();
}

void Text::SetStyle(const TextStyle& to) {
    if (Change(style, to)) SetAllDirty();
}

const TextLayout& Text::Layout() {
    // Alpha is left to the mesh, so that a fading text is not shaped again every frame.
    TextStyle wanted = style;
    wanted.color = GetColor();
    wanted.color.a = 1;
    Canvas* around = GetCanvas();
    wanted.pixelsPerUnit = around ? around->ScaleFactor() : 1;
    const Rect area = GetRectTransform().LocalRect();

    // The colour and the canvas scale are part of the wanted style, so a change in either lays the
    // text out again.
    if (laidFont != &GetFont() || laidStyle != wanted || laidText != ShownText()) {
        layout = GetFont().Lay(ShownText(), wanted, area);
        laidFont = GetFont();
        laidStyle = wanted;
        laidText = ShownText();
    } else if (laidArea != area) {
        // With only the rectangle changed, the existing layout is arranged anew and the font is
        // not asked again.
        layout.Arrange(area);
    }
    laidArea = area;
    return layout;
}

SizeWish Text::Measure(Axis axis) {
    return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

Texture& Text::MainTexture() const {
    // The outliner is the one found by the last PopulateMesh, so texture and material match the
    // mesh that was built then.
    return outliner ? GetFont().OutlinedAtlasTexture() : GetFont().AtlasTexture();
}

Material& Text::GetMaterial() const {
    return outliner ? Material::Default("Tamrel/UI/OutlinedText") : Graphic::GetMaterial();
}

MeshModifier* Text::FindOutliner() const {
    // Asks the base class on purpose: the override returns the outline material once an outliner
    // is set, and the next search would then take it for a material of the text's own.
    if (&Graphic::GetMaterial() != &DefaultMaterial()) return nullptr;
    for (Component* component : Owner().Components())
        if (auto* modifier = dynamic_cast<MeshModifier*>(component); modifier && modifier->OutlineForGlyphs())
            return modifier;
    return nullptr;
}

void Text::PopulateMesh(MeshBuilder& mesh) {
    outliner = FindOutliner();
    if (outliner) outline = *outliner->OutlineForGlyphs();
    GetFont().BuildVertices(Layout(), built, outliner ? outline.outline : TextOutline());
    const Color32 fade = ToColor32({1, 1, 1, GetColor().a});
    // Brings in the alpha that Layout() left out; glyphs with a colour of their own fade as well.
    for (Vertex& vertex : built.vertices) vertex.color = Multiply(vertex.color, fade);
    // Must follow the fading, because it reads the faded alpha of each vertex.
    if (outliner) AddOutlineColors();
    // Takes four vertices per glyph quad and ends on equality, so their number must be a multiple
    // of four.
    for (const Vertex* quad = built.vertices.data(); quad != built.vertices.data() + built.vertices.size(); quad += 4)
        mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
}

// The glyphs' outlines have the outline's own opacity already.
void Text::AddOutlineColors() {
    const Color32 opaque{outline.color.r, outline.color.g, outline.color.b, 255};
    // An outline that fades with the text takes over the vertex alpha, so at 128 it is packed with
    // 128; otherwise it is packed with 255.
    for (Vertex& vertex : built.vertices)
        vertex.uv2 =
            PackedOutlineColor(outline.fadesWithText ? Multiply(opaque, {255, 255, 255, vertex.color.a}) : opaque);
}

void Text::OnEnable() {
    Service<RunningTexts>().all.insert(this);
    Graphic::OnEnable();
}

void Text::OnDisable() {
    Service<RunningTexts>().all.erase(this);
    Graphic::OnDisable();
}

}  // namespace tamrel
