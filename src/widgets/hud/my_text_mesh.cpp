/*
 * Lays a string out glyph by glyph as quads of one mesh, and lays it out again when a font is
 * rebuilt. `Show` stores the text and calls `Build`, which requests the glyphs, places them with
 * `Lay`, centres them if asked, uploads the quads and ends with `Paint`. Only `Paint` writes
 * colours, so `SetColor` and `DOFade` recolour the mesh without a new layout.
 */
#include "widgets/hud/my_text_mesh.h"

#include <cmath>

#include "base/utf8.h"
#include "engine/animation/tweens.h"
#include "engine/object/bind.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

constexpr float kCenteredBaseline = -0.4f;

/// An outline's width is in twentieths of a unit.
constexpr float kOutlineWidthUnit = 1 / 20.f;

// The fallback stays out of the type deduction, so that a float field can be given the integer 1.
template <class Value>
void ReplaceZero(Value& field, std::type_identity_t<Value> fallback) {
    if (field == 0) field = fallback;
}

// A negative `by` shrinks the box.
Rect Grown(Rect rect, Vector2 by) {
    return Rect::Between(rect.Min() - by, rect.Max() + by);
}

/// The texture coordinates of a part of a glyph's box.
Rect UvOf(const GlyphInfo& glyph, Rect part) {
    const Vector2 perPixel = glyph.uv.Size() / glyph.box.Size();
    return Rect::Between(glyph.uv.Min() + (part.Min() - glyph.box.Min()) * perPixel,
                         glyph.uv.Min() + (part.Max() - glyph.box.Min()) * perPixel);
}

// Top left, top right, bottom right, bottom left. Positions and texture coordinates both go
// through here, which keeps them paired.
std::array<Vector2, 4> CornersOf(Rect rect) {
    return {Vector2(rect.x, rect.Max().y), rect.Max(), {rect.Max().x, rect.y}, rect.Min()};
}

}  // namespace

void MyTextMesh::SetUp() {
    // The mesh marks that set-up is done. `Show` may therefore come before waking, and waking then
    // doesn't clear the text it stored.
    if (textMesh) return;
    textMesh = Create<Mesh>();
    Owner().GetOrAddComponent<MeshFilter>().sharedMesh = textMesh;
    meshRender = Owner().GetOrAddComponent<MeshRenderer>();
    meshRender->sorting.layer = SortingLayer(kSortingLayer);
    ApplyMaterial();
    Font::Rebuilt().Add(Bind(this, &MyTextMesh::OnFontRebuilt));

    text.clear();
    // The font is static: once one component has set it, the `font1` of later ones is ignored.
    if (!font) font = font1;
    ReplaceZero(size, 1);
    ReplaceZero(quality, 32);
    ReplaceZero(characterSpacing, 0.08f);
    ReplaceZero(maxLineNum, UINT16_MAX);
}

void MyTextMesh::ApplyMaterial() {
    Material* wanted = mat ? mat.Get() : &Material::Default("Tamrel/Font");
    if (meshRender && meshRender->SharedMaterial() != wanted) meshRender->SetSharedMaterial(wanted);
}

void MyTextMesh::Show(std::string content) {
    SetUp();
    text = std::move(content);
    // A fade may have left the outline transparent. A new text gets it back opaque, while the
    // letters keep the alpha in `color`.
    outlineAlpha = 255;
    if (text.empty()) return textMesh->Clear();
    ApplyMaterial();
    Build();
}

void MyTextMesh::OnFontRebuilt(Font&) {
    // Runs for whichever font was rebuilt, as the argument isn't compared with the shared one.
    if (textMesh && !text.empty()) Build();
}

void MyTextMesh::Build() {
    // The cut comes after decoding, so it counts characters and can't split one.
    const std::u32string characters = DecodeUtf8(text).substr(0, kMostCharacters);
    const GlyphOutline outline = Outline();
    SharedFont().RequestCharacters(characters, quality, fontStyle, outline);
    std::vector<CharInfo> info = Lay(characters, outline);
    if (alignment == TextAlignment::Center) Center(info);

    std::vector<Vertex> vertices;
    vertices.reserve(info.size() * kVerticesPerCharacter);
    // Characters without a glyph or a box get a quad too, so a character's vertices begin at four
    // times its index.
    for (const CharInfo& character : info) {
        const auto corners = CornersOf(character.drawn), uvs = CornersOf(character.uv);
        for (size_t i = 0; i < corners.size(); ++i) vertices.push_back({{character.pos + corners[i], 0}, {}, uvs[i]});
    }
    textMesh->SetQuads(vertices);
    // The new vertices carry no colour yet, so this has to follow the upload.
    Paint();
    // The texture goes into this renderer's properties, not into the material, which other texts
    // may share.
    if (meshRender) meshRender->properties.SetTexture(ShaderName::MainTexture(), &SharedFont().OutlinedAtlasTexture());
}

/// Eight copies around the letter, each `outlineWidth` twentieths of a unit away.
GlyphOutline MyTextMesh::Outline() const {
    // With quality 32 and size 1 a unit has 32 pixels, so an outline width of 1 makes 1.6 pixels.
    const float pixelsPerUnit = float(std::clamp(quality, 1, int(kLargestFontSize))) / size;
    return GlyphOutline::Of(OutlineShape::Ring8, Vector2(outlineWidth * kOutlineWidthUnit * pixelsPerUnit));
}

std::vector<MyTextMesh::CharInfo> MyTextMesh::Lay(std::u32string_view characters, GlyphOutline outline) {
    std::vector<CharInfo> info(characters.size());
    currentLine = 1;
    float pen = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (i > 0 && i == size_t(maxLineNum) * currentLine) {
            pen = 0;
            ++currentLine;
        }
        info[i].pos = {pen, -lineSpaceing * float(currentLine - 1)};
        const std::optional<GlyphInfo> glyph = SharedFont().FindGlyph(characters[i], quality, fontStyle, outline);
        if (!glyph) continue;
        const float scale = size / float(glyph->pixelSize);
        pen += (size * characterSpacing + glyph->advance) * scale;
        // A glyph with an empty box, such as a space, moves the pen but draws nothing.
        if (glyph->box.width == 0) continue;
        // Filtering reaches only half-way into the glyph's clear border, and the copies only as far as the reach.
        const Rect letter = Grown(glyph->box, -outline.Margin() - 0.5f), drawn = Grown(letter, outline.Reach());
        info[i].box = Rect::Between(letter.Min() * scale, letter.Max() * scale);
        info[i].drawn = Rect::Between(drawn.Min() * scale, drawn.Max() * scale);
        info[i].uv = UvOf(*glyph, drawn);
    }
    return info;
}

void MyTextMesh::Center(std::vector<CharInfo>& info) const {
    // Needs at least one character; `Show` and `OnFontRebuilt` don't build an empty text.
    const float right = info.back().pos.x + info.back().box.Max().x;
    for (CharInfo& character : info) {
        character.pos.x -= right / 2;
        // Only with `isSay` do characters keep the height of their line; otherwise all get the
        // same one.
        character.pos.y = isSay ? character.pos.y + character.box.Center().y : kCenteredBaseline;
    }
}

void MyTextMesh::Paint() {
    if (!textMesh) return;
    // The outline's colour travels in the second texture coordinates, since the vertex colour is
    // the letter's.
    const Vector2 outline = PackedOutlineColor({0, 0, 0, outlineAlpha});
    for (Vertex& vertex : textMesh->EditVertices()) {
        vertex.color = color;
        vertex.uv2 = outline;
    }
}

void MyTextMesh::SetColor(std::string_view rgb_text) {
    if (!textMesh || textMesh->Vertices().empty()) return;
    std::string digits(rgb_text);
    // A "#" is dropped wherever it stands, and so are digits after the sixth: "#ff880080" is read
    // as "#ff8800". Fewer than six throw.
    std::erase(digits, '#');
    const std::optional<Color> parsed = digits.size() < 6 ? std::nullopt : ParseColor("#" + digits.substr(0, 6));
    if (!parsed) throw Error("expected a colour of six hexadecimal digits, got \"{}\"", rgb_text);
    color = ToColor32(*parsed);
    outlineAlpha = 255;
    Paint();
}

Tween& MyTextMesh::DOFade(float endValue, float duration) {
    // The tween can outlive the component, so both functions test the reference before they use
    // it.
    const Ref<MyTextMesh> self = this;
    const auto get = [self] { return self ? ToColor(self->color).a : 0; };
    const auto set = [self](float alpha) {
        if (!self) return;
        self->color.a = self->outlineAlpha = ToColor32({1, 1, 1, alpha}).a;
        self->Paint();
    };
    return AnimateValue(&GetTransform(), get, set, endValue, duration);
}

float MyTextMesh::GetTextMeshWidth() const {
    if (!textMesh || textMesh->Vertices().empty()) return 0;
    // The quads are the drawn boxes, so the width takes in the outline.
    return textMesh->GetBounds().Size().x;
}

}  // namespace tamrel
