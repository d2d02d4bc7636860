/*
 * Adds shadows and outlines by repeating a mesh's triangles at an offset. The style selects a list
 * of directions, and ModifyMesh makes one tinted copy of the stream for each. For the two outline
 * styles, OutlineForGlyphs offers a text the same effect as a description, and ModifyMesh then
 * stands back for the layer that uses it.
 */
#include "widgets/effects/ui_shadow.h"

#include <span>

#include "engine/render/material.h"
#include "engine/ui/graphics/text.h"

namespace tamrel {
namespace {

/// For each copy, the factors on the effect distance.
std::span<const Vector2> DirectionsOf(ShadowStyle style) {
    // The order matters, because styles take a prefix: the first entry is the plain shadow, the
    // first four are the diagonals, and all eight add the sides.
    static const Vector2 around[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    static const Vector2 corner[] = {{1, 1}, {1, 0}, {0, 1}};
    switch (style) {
        case ShadowStyle::Shadow: return {around, 1};
        case ShadowStyle::Outline: return {around, 4};
        case ShadowStyle::Outline8: return around;
        case ShadowStyle::Shadow3: return corner;
        default: return {};
    }
}

}  // namespace

void UIShadow::Awake() {
    const Graphic* graphic = GetGraphic();
    if (graphic && graphic->GetMaterial().name == "CN Regular SDF NewTwo") SetEffectDistance({2, -2});
}

void UIShadow::SetEffectDistance(Vector2 to) {
    // The vertices are marked dirty only when the clamped value differs from the present one.
    if (Change(m_EffectDistance, glm::clamp(to, -kMaxEffectDistance, kMaxEffectDistance))) SetVerticesDirty();
}

std::optional<MeshModifier::GlyphOutlineWish> UIShadow::OutlineForGlyphs() const {
    const OutlineShape shape = m_Style == ShadowStyle::Outline    ? OutlineShape::Corners4
                               : m_Style == ShadowStyle::Outline8 ? OutlineShape::Box8
                                                                  : OutlineShape::None;
    if (!Running() || shape == OutlineShape::None || m_EffectColor.a <= 0) return std::nullopt;
    const Color32 color = ToColor32(m_EffectColor);
    // The sign of the distance is dropped because both outline shapes are symmetric.
    return GlyphOutlineWish{{shape, glm::abs(m_EffectDistance), color.a}, color, m_UseGraphicAlpha};
}

void UIShadow::ModifyMesh(MeshBuilder& mesh) {
    const std::span<const Vector2> directions = DirectionsOf(m_Style);
    if (!Running() || directions.empty() || m_EffectColor.a <= 0) return;
    const auto* text = dynamic_cast<const Text*>(GetGraphic());
    // The text's first layer already has the outline in its glyphs, so copies would draw it twice.
    // Its other layers still get them.
    if (text && text->TakesOutlineFrom(*this) && &mesh == &text->Layers().front().mesh) return;

    static std::vector<Vertex> source, stream;  // Shared by all, for their memory.
    mesh.ReadStream(source);
    stream.clear();
    const Color32 color = ToColor32(m_EffectColor);
    for (const Vector2& direction : directions) {
        for (Vertex copy : source) {
            copy.position += Vector3(direction * m_EffectDistance, 0);
            // White keeps the effect's own colour and lets only the vertex's alpha through: 128 on
            // a half-transparent vertex becomes about 64.
            copy.color = m_UseGraphicAlpha ? Multiply(color, {255, 255, 255, copy.color.a}) : color;
            stream.push_back(copy);
        }
    }
    // The source goes last so that it is drawn over its copies. A quad of 6 vertices with Outline
    // becomes 4 * 6 + 6 = 30.
    stream.insert(stream.end(), source.begin(), source.end());
    mesh.WriteStream(stream);
}

}  // namespace tamrel
