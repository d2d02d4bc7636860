#pragma once

#include <array>
#include <vector>

#include "base/bytes.h"
#include "base/color.h"
#include "base/geometry.h"

namespace tamrel {

/// A mesh as the packer writes it, in the engine's space and winding.
struct PackedMesh {
    struct Point {
        Vector3 position, normal;
        Vector2 uv;
        Color32 color;
        std::array<uint16_t, 4> bones{};
        Vector4 weights;

        bool operator==(const Point&) const = default;
    };

    std::vector<Point> points;
    std::vector<std::vector<uint32_t>> parts;  ///< The triangles' indices, for each material.
    std::vector<Matrix4> bindPoses;            ///< None for a mesh without a skin.

    bool operator==(const PackedMesh&) const = default;
};

/// "TMSH", then the three lists, each led by an int32 count, with every field in the order above and matrices by
/// column. All is little-endian. Reading checks that numbers are finite and that indices and bones are in range.
PackedMesh ReadPackedMesh(ByteView file);
Bytes WritePackedMesh(const PackedMesh& mesh);

}  // namespace tamrel
