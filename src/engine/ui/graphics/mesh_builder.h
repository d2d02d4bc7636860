#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/vertex.h"

namespace tamrel {

/// The triangles of one graphic, in its local coordinates.
struct MeshBuilder {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    void Clear();
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    /// The corners go round the quad in either direction.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    /// Adds the corners as bottom left, top left, top right, bottom right; or nothing, when the area is empty.
    void AddQuad(Rect area, Rect uv, Color32 color);

    /// A triangle stream has three vertices for each triangle. Both calls replace what was there.
    void ReadStream(std::vector<Vertex>& stream) const;
    void WriteStream(const std::vector<Vertex>& stream);
};

}  // namespace tamrel
