#pragma once

#include "engine/render/mesh.h"

namespace tamrel {

/// Makes the mesh one picture lying in the ground plane, upright for a camera above: `area` is its x and z.
inline void SetGroundQuad(Mesh& mesh, Rect area) {
    const auto corner = [&](float u, float v) {
        return Vertex{{area.x + area.width * u, 0, area.y + area.height * v}, {}, {u, v}};
    };
    const std::array corners{corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 1)};
    if (mesh.Vertices().size() == corners.size())
        std::copy(corners.begin(), corners.end(), mesh.EditVertices().begin());
    else
        mesh.Set(corners, std::array<uint32_t, 6>{0, 1, 2, 1, 3, 2});
}

}  // namespace tamrel
