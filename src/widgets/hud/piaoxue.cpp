/*
 * Builds a coloured quad for each character from a table of glyph shapes and texture coordinates.
 * `LoadSprite` fills that table and has to run before `GetBloodMesh`, which otherwise finds no
 * glyph and yields a mesh with nothing visible. The meshes carry no texture: the sheet's goes once
 * to the material that `NumberMaterial` finds in the scene.
 */
#include "widgets/hud/piaoxue.h"

#include "base/utf8.h"
#include "core/game_root.h"
#include "engine/assets/built_in.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

constexpr std::string_view kSheet = "chuangjue/font/piaoxue/piaoxue";

Material& NumberMaterial() {
    // The second root is tried only when the first is absent, not when the first has no children.
    const Transform* root = GameRoot::Hud ? GameRoot::Hud : GameRoot::HudLayout;
    const bool hasChild = root && !root->Owner().Children().empty();
    const auto* renderer = hasChild ? root->Owner().Children().front()->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->SharedMaterial())
        throw Error("the first child of the HUD root needs a mesh renderer with a material");
    return *renderer->SharedMaterial();
}

}  // namespace

std::shared_ptr<Piaoxue> Piaoxue::Instance() {
    static const auto instance = std::make_shared<Piaoxue>();
    return instance;
}

void Piaoxue::LoadSprite() {
    const auto& sheet = BuiltIn<SpriteAtlas>(kSheet);
    const Vector2 size = sheet.GetTexture()->Size();
    for (const SpriteAtlas::Entry& entry : sheet.Entries()) {
        const Rect& rect = entry.rect;
        // The first entry of a name wins, so a repeated call leaves the table as it is. Dividing
        // by the sheet's size turns pixels into fractions: x 64 of 256 becomes 0.25.
        sps.try_emplace(entry.name,
                        Glyph{rect.width / rect.height, Rect::Between(rect.Min() / size, rect.Max() / size)});
    }
    NumberMaterial().SetTexture(ShaderName::MainTexture(), sheet.GetTexture());
}

Mesh& Piaoxue::GetBloodMesh(std::string_view text, Color color1, Color color2) const {
    const std::u32string characters = DecodeUtf8(text).substr(0, kMostCharacters);
    const Color32 top = ToColor32(color1), bottom = ToColor32(color2);
    // A character without a glyph keeps these transparent vertices, all at one point, and takes no
    // width.
    std::vector<Vertex> vertices(4 * characters.size(), {.color = {0, 0, 0, 0}});
    std::vector<uint32_t> indices;
    // Counts one unit per character and halves in whole numbers, so four and five characters both
    // start at -2.
    float pen = -float(characters.size() / 2);
    for (uint32_t first = 0; first < vertices.size(); first += 4) {
        // The vertices run top left, bottom left, top right, bottom right. Both triangles share
        // the diagonal from the first to the last and wind the same way.
        indices.insert(indices.end(), {first, first + 3, first + 1, first, first + 2, first + 3});
        const auto glyph = sps.find(EncodeUtf8({&characters[first / 4], 1}));
        if (glyph == sps.end()) continue;
        const Vector2 low = glyph->second.uv.Min(), high = glyph->second.uv.Max();
        vertices[first] = {{pen, 0.5f, 0}, top, {low.x, high.y}};
        vertices[first + 1] = {{pen, -0.5f, 0}, bottom, low};
        pen += glyph->second.aspect;
        vertices[first + 2] = {{pen, 0.5f, 0}, top, high};
        vertices[first + 3] = {{pen, -0.5f, 0}, bottom, {high.x, low.y}};
    }
    Mesh& mesh = Create<Mesh>();
    mesh.Set(vertices, indices);
    return mesh;
}

}  // namespace tamrel
