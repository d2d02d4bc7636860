#include "widgets/hud/my_text_mesh.h"

#include <cmath>

#include "base/utf8.h"
#include "engine/animation/tweens.h"
#include "engine/object/bind.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

constexpr size_t kOutlineCopies = 8;
constexpr float kCenteredBaseline = -0.4f;

template <class Value>
void ReplaceZero(Value& field, std::type_identity_t<Value> fallback) {
    if (field == 0) field = fallback;
}

/// Clockwise from straight up, and then none for the letter itself.
std::array<Vector2, kOutlineCopies + 1> Offsets(float outlineWidth) {
    std::array<Vector2, kOutlineCopies + 1> offsets{};
    for (size_t k = 0; k < kOutlineCopies; ++k) {
        const float angle = float(k) * 45 * 0.01745328f;
        offsets[k] = Vector2(std::sin(angle), std::cos(angle)) * outlineWidth / 20.f;
    }
    return offsets;
}

/// Filtering reaches only half-way into a glyph's clear border. The rest would be drawn nine times for nothing.
GlyphInfo Trimmed(GlyphInfo glyph) {
    if (glyph.box.width == 0) return glyph;
    const Vector2 halfPixel = glyph.uv.Size() / glyph.box.Size() / 2.f;
    glyph.box = Rect::Between(glyph.box.Min() + 0.5f, glyph.box.Max() - 0.5f);
    glyph.uv = Rect::Between(glyph.uv.Min() + halfPixel, glyph.uv.Max() - halfPixel);
    return glyph;
}

std::array<Vector2, 4> CornersOf(Rect rect) {
    return {Vector2(rect.x, rect.Max().y), rect.Max(), {rect.Max().x, rect.y}, rect.Min()};
}

}  // namespace

void MyTextMesh::SetUp() {
    if (textMesh) return;
    textMesh = Create<Mesh>();
    Owner().GetOrAddComponent<MeshFilter>().sharedMesh = textMesh;
    meshRender = Owner().GetOrAddComponent<MeshRenderer>();
    meshRender->sorting.layer = SortingLayer(kSortingLayer);
    ApplyMaterial();
    Font::Rebuilt().Add(Bind(this, &MyTextMesh::OnFontRebuilt));

    text.clear();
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
    outlineAlpha = 255;
    if (text.empty()) return textMesh->Clear();
    ApplyMaterial();
    Build();
}

void MyTextMesh::OnFontRebuilt(Font&) {
    if (textMesh && !text.empty()) Build();
}

void MyTextMesh::Build() {
    const std::u32string characters = DecodeUtf8(text).substr(0, kMostCharacters);
    SharedFont().RequestCharacters(characters, quality, fontStyle);
    std::vector<CharInfo> info = Lay(characters);
    if (alignment == TextAlignment::Center) Center(info);

    const auto offsets = Offsets(outlineWidth);
    std::vector<Vertex> vertices;
    vertices.reserve(info.size() * kVerticesPerCharacter);
    for (const CharInfo& character : info) {
        const auto corners = CornersOf(character.box), uvs = CornersOf(character.uv);
        for (const Vector2& offset : offsets)
            for (size_t i = 0; i < corners.size(); ++i)
                vertices.push_back({{character.pos + corners[i] + offset, 0}, {}, uvs[i]});
    }
    textMesh->SetQuads(vertices);
    Paint();
    if (meshRender) meshRender->properties.SetTexture(ShaderName::MainTexture(), &SharedFont().AtlasTexture());
}

std::vector<MyTextMesh::CharInfo> MyTextMesh::Lay(std::u32string_view characters) {
    std::vector<CharInfo> info(characters.size());
    currentLine = 1;
    float pen = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (i > 0 && i == size_t(maxLineNum) * currentLine) {
            pen = 0;
            ++currentLine;
        }
        info[i].pos = {pen, -lineSpaceing * float(currentLine - 1)};
        const std::optional<GlyphInfo> glyph = SharedFont().FindGlyph(characters[i], quality, fontStyle);
        if (!glyph) continue;
        const float scale = size / float(glyph->pixelSize);
        const GlyphInfo inked = Trimmed(*glyph);
        info[i].box = Rect::Between(inked.box.Min() * scale, inked.box.Max() * scale);
        info[i].uv = inked.uv;
        pen += (size * characterSpacing + glyph->advance) * scale;
    }
    return info;
}

void MyTextMesh::Center(std::vector<CharInfo>& info) const {
    const float right = info.back().pos.x + info.back().box.Max().x;
    for (CharInfo& character : info) {
        character.pos.x -= right / 2;
        character.pos.y = isSay ? character.pos.y + character.box.Center().y : kCenteredBaseline;
    }
}

void MyTextMesh::Paint() {
    if (!textMesh) return;
    for (size_t i = 0; Vertex & vertex : textMesh->EditVertices())
        vertex.color = i++ % kVerticesPerCharacter < 4 * kOutlineCopies ? Color32{0, 0, 0, outlineAlpha} : color;
}

void MyTextMesh::SetColor(std::string_view rgb_text) {
    if (!textMesh || textMesh->Vertices().empty()) return;
    std::string digits(rgb_text);
    std::erase(digits, '#');
    const std::optional<Color> parsed = digits.size() < 6 ? std::nullopt : ParseColor("#" + digits.substr(0, 6));
    if (!parsed) throw Error("expected a colour of six hexadecimal digits, got \"{}\"", rgb_text);
    color = ToColor32(*parsed);
    outlineAlpha = 255;
    Paint();
}

Tween& MyTextMesh::DOFade(float endValue, float duration) {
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
    return textMesh->GetBounds().Size().x;
}

}  // namespace tamrel
