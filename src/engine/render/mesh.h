#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/object/object.h"
#include "engine/render/bounds.h"
#include "engine/render/vertex.h"

namespace tamrel {

/// Binds a mesh to bones.
struct Skin {
    struct Influence {
        std::array<uint16_t, 4> bones{};
        Vector4 weights;  ///< They add up to 1.
    };

    std::vector<Influence> influences;  ///< One for each vertex.
    std::vector<Matrix4> bindPoses;     ///< For each bone, from the mesh's space to that bone's.
};

/// Triangles. A mesh may change as often as it likes: only what has changed goes to the device, when it is next drawn.
class Mesh : public Asset {
public:
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }

    /// Three indices make a triangle. One that is out of range is an error, and changes nothing. The mesh is left
    /// with one part and no skin.
    void Set(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices);

    /// Every four vertices make a quad, of the triangles (0, 1, 2) and (0, 2, 3).
    void SetQuads(std::span<const Vertex> corners);

    void Clear() { Set({}, {}); }

    /// For changing vertices in place. Ask again for each change.
    std::span<Vertex> EditVertices();

    /// The runs of indices that each have a material of their own; always at least one.
    std::span<const IndexRange> Parts() const;
    void SetParts(std::span<const IndexRange> ranges) { parts.assign(ranges.begin(), ranges.end()); }

    const Skin& GetSkin() const { return skin; }
    void SetSkin(Skin newSkin);

    const Bounds& GetBounds() const { return Measured().bounds; }

    /// Whether every `uv` is from 0 to 1.
    bool UvWithinTexture() const { return Measured().uvWithinTexture; }

    /// Goes up with every change.
    uint64_t Version() const { return version; }

private:
    struct Measures {
        uint64_t version = 0;
        Bounds bounds;
        bool uvWithinTexture = true;
    };

    const Measures& Measured() const { return measures.version == version ? measures : Measure(); }
    const Measures& Measure() const;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<IndexRange> parts;
    Skin skin;
    uint64_t version = 1;
    mutable Measures measures;
};

}  // namespace tamrel
