#pragma once

#include "engine/render/mesh.h"

namespace tamrel {

/// The corners of a rectangle of the ground plane, whose x and z are `area`: lower left, upper left, lower right, upper
/// right.
inline std::array<Vector3, 4> GroundCorners(Rect area) {
    const auto corner = [&](float u, float v) { return Vector3(area.x + area.width * u, 0, area.y + area.height * v); };
    return {corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 1)};
}

/// Makes the mesh one picture, or the part `uv` of it, lying in the ground plane, upright for a camera above: `area`
/// is its x and z.
inline void SetGroundQuad(Mesh& mesh, Rect area, Rect uv = {0, 0, 1, 1}) {
    const std::array positions = GroundCorners(area), uvs = GroundCorners(uv);
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = {positions[i], {}, {uvs[i].x, uvs[i].z}};
    if (mesh.Vertices().size() == corners.size())
        std::copy(corners.begin(), corners.end(), mesh.EditVertices().begin());
    else
        mesh.Set(corners, std::array<uint32_t, 6>{0, 1, 2, 1, 3, 2});
}

}  // namespace tamrel
