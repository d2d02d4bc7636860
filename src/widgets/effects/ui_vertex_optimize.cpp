/*
 * Unpacks a mesh into a triangle stream, removes repeated triangles and writes the rest back in
 * their order.
 */
#include "widgets/effects/ui_vertex_optimize.h"

#include <span>
#include <unordered_set>

namespace tamrel {

void UIVertexOptimize::ModifyMesh(MeshBuilder& mesh) {
    mesh.ReadStream(verts);
    OptimizeVert(verts);
    mesh.WriteStream(verts);
}

void UIVertexOptimize::OptimizeVert(std::vector<Vertex>& stream) {
    std::unordered_set<std::string_view> seen;
    std::vector<Vertex> kept;
    for (size_t first = 0; first + 3 <= stream.size(); first += 3) {
        const std::span triangle(&stream[first], 3);
        // The key is the raw bytes of three vertices, so the same triangle starting at another
        // corner counts as different. The views point into `stream`, which must stay untouched
        // until the loop ends.
        if (seen.emplace(reinterpret_cast<const char*>(triangle.data()), triangle.size_bytes()).second)
            kept.insert(kept.end(), triangle.begin(), triangle.end());
    }
    stream = std::move(kept);
}

}  // namespace tamrel
