/*
 * Rebuilds a strip of quads at each Collect, since the sideways direction depends on the camera.
 * Collect walks the points, and CrossSection gives the two edge vertices at each, with width,
 * colour and u taken from the share of the length covered so far.
 */
#include "engine/render/renderers/line_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tamrel {

void LineRenderer::Collect(const Camera& camera, DrawList& list) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += distance(points[i - 1], points[i]);
    // Fewer than two points end here as well. The negated test also stops on NaN, so the division
    // by length below is valid.
    if (!(length > 0)) return;

    corners.clear();
    float covered = 0;
    std::array<Vertex, 2> from = CrossSection(0, 0, camera);
    for (size_t i = 1; i < points.size(); ++i) {
        covered += distance(points[i - 1], points[i]);
        const std::array<Vertex, 2> to = CrossSection(i, covered / length, camera);
        corners.insert(corners.end(), {from[0], from[1], to[1], to[0]});
        // The end of one quad is the start of the next, which leaves no gap at a bend.
        from = to;
    }
    if (!mesh) mesh = Create<Mesh>();
    mesh->SetQuads(corners);
    AddMesh(list, mesh, Matrix4());
}

Vector3 LineRenderer::WorldPoint(size_t index) const {
    return useWorldSpace ? points[index] : GetTransform().TransformPoint(points[index]);
}

std::array<Vertex, 2> LineRenderer::CrossSection(size_t index, float share, const Camera& camera) const {
    const Vector3 point = WorldPoint(index);
    // At an inner point the directions of both segments are summed, so the edge splits the bend
    // evenly. At either end the clamped index makes one difference zero.
    const Vector3 along = Normalized(point - WorldPoint(std::max<size_t>(index, 1) - 1)) +
                          Normalized(WorldPoint(std::min(index + 1, points.size() - 1)) - point);
    const Transform& eye = camera.GetTransform();
    const Vector3 sight = camera.orthographic ? eye.Forward() : point - eye.Position();
    const Vector3 side = Normalized(cross(sight, along)) * glm::mix(startWidth, endWidth, share) / 2.0f;
    const Color32 color = ToColor32(startColor * (1 - share) + endColor * share);
    return {Vertex{point - side, color, {share, 0}}, Vertex{point + side, color, {share, 1}}};
}

}  // namespace tamrel
