/*
 * Collects the vertices and indices of a graphic's triangles, and converts between that indexed
 * form and a flat stream.
 */
#include "engine/ui/graphics/mesh_builder.h"

#include <numeric>

namespace tamrel {

void MeshBuilder::Clear() {
    vertices.clear();
    indices.clear();
}

void MeshBuilder::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // The triangles share the diagonal from a to c. The indices count from the size before the
    // insertion, so earlier shapes stay intact.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void MeshBuilder::AddQuad(Rect area, Rect uv, Color32 color) {
    if (!(area.width > 0 && area.height > 0)) return;
    const auto corner = [&](Vector2 at) {
        return Vertex{Vector3(area.Min() + area.Size() * at, 0), color, uv.Min() + uv.Size() * at};
    };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void MeshBuilder::ReadStream(std::vector<Vertex>& stream) const {
    stream.clear();
    // An index past the vertices makes at() throw instead of reading beyond the end.
    for (uint32_t index : indices) stream.push_back(vertices.at(index));
}

void MeshBuilder::WriteStream(const std::vector<Vertex>& stream) {
    vertices = stream;
    // Drops an incomplete last triangle: 8 vertices give 6 indices.
    indices.resize(stream.size() / 3 * 3);
    std::iota(indices.begin(), indices.end(), 0);
}

}  // namespace tamrel
