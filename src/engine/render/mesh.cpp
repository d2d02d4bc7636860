/*
 * Keeps a mesh's triangles, parts and skin consistent, and counts changes in `version`. That
 * number tells the cached measures when they are stale, so code that changes vertices, indices or
 * skin must raise it.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "base/error.h"

namespace tamrel {
namespace {

/// Tells whether that changed anything.
template <class Item>
bool Assign(std::vector<Item>& to, std::span<const Item> from) {
    // Equal content leaves the version alone, so setting the same mesh again costs no new
    // measuring.
    if (std::ranges::equal(to, from)) return false;
    to.assign(from.begin(), from.end());
    return true;
}

}  // namespace

void Mesh::Set(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices) {
    // All checks come before the first change, so an error leaves the mesh whole.
    if (newIndices.size() % 3 != 0)
        throw Error("mesh \"{}\": {} indices do not make whole triangles", name, newIndices.size());
    for (const uint32_t index : newIndices)
        if (index >= newVertices.size())
            throw Error("mesh \"{}\": index {} is out of range for {} vertices", name, index, newVertices.size());

    if (Assign(vertices, newVertices)) ++version;
    if (Assign(indices, newIndices)) ++version;
    parts.clear();
    skin = {};
}

// The index pattern is shared by all meshes and only grows. 8 corners need 8 / 4 * 6 = 12 indices,
// the second quad being 4, 5, 6, 4, 6, 7.
void Mesh::SetQuads(std::span<const Vertex> corners) {
    static std::vector<uint32_t> pattern;
    const size_t count = corners.size() / 4 * 6;
    while (pattern.size() < count) {
        const auto first = uint32_t(pattern.size() / 6 * 4);
        pattern.insert(pattern.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    Set(corners, std::span(pattern).first(count));
}

std::span<Vertex> Mesh::EditVertices() {
    // Counted when the span is handed out, so writes through a span kept from earlier go unnoticed
    // once the mesh has been measured.
    ++version;
    return vertices;
}

std::span<const IndexRange> Mesh::Parts() const {
    // Static, because the returned span points to it.
    static constexpr IndexRange kWhole;
    return parts.empty() ? std::span(&kWhole, 1) : std::span(parts);
}

void Mesh::SetSkin(Skin newSkin) {
    if (newSkin.influences.size() != vertices.size())
        throw Error("mesh \"{}\": a skin for {} vertices, not {}", name, newSkin.influences.size(), vertices.size());
    for (const Skin::Influence& influence : newSkin.influences)
        if (const uint16_t bone = std::ranges::max(influence.bones); bone >= newSkin.bindPoses.size())
            throw Error("mesh \"{}\": bone {} is out of range for {} bones", name, bone, newSkin.bindPoses.size());
    skin = std::move(newSkin);
    ++version;
}

const Mesh::Measures& Mesh::Measure() const {
    // Resets the measures and stamps them with the current version; an empty mesh keeps these
    // defaults.
    measures = {version};
    if (vertices.empty()) return measures;

    Vector3 min = vertices[0].position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
        measures.uvWithinTexture &= vertex.uv == glm::clamp(vertex.uv, 0.0f, 1.0f);
    }
    measures.bounds = Bounds::Between(min, max);
    return measures;
}

}  // namespace tamrel
